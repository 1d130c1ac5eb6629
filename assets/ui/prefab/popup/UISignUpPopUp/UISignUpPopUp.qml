import QtQuick
import QtQuick.Layouts
import kit

Popup {
    script: "UISignUpPopUp"
    visibleCommonBG: false

    component Term: RowLayout {
        id: term
        property string name
        property string text

        Layout.leftMargin: 24
        CheckBox { objectName: "toggle_" + term.name; text: term.text; size: Theme.secondarySize }
        IconButton { objectName: "btn_" + term.name; icon: "chevron_right"; ink: Theme.faintInk }
    }

    SignUpPage {
        objectName: "page0_Accept"
        number: 1
        question: "반가워요!\n약관에 동의해 주세요"

        Pibbo { pose: "wave"; size: 300 }
        Card {
            color: Theme.brandTint
            padding: 8
            CheckBox { objectName: "toggle_allAgree"; text: "모두 동의합니다"; bold: true; Layout.leftMargin: 16 }
        }
        ColumnLayout {
            spacing: 0
            Term { name: "Service"; text: "[필수] 서비스 이용약관" }
            Term { name: "Privacy"; text: "[필수] 개인정보 처리방침" }
            Term { name: "GPS"; text: "[필수] 위치기반 서비스 이용약관" }
            Term { name: "Marketing"; text: "[선택] 마케팅 정보 수신" }
        }
    }

    // The other pages are templates of their own, made as the wizard first comes to each.
}
