import QtQuick
import QtQuick.Layouts
import kit

Popup {
    script: "UISignUpPopUp"
    visibleCommonBG: false

    component Term: CheckBox {
        property string name

        objectName: "toggle_" + name
        size: Theme.secondarySize
        Layout.preferredHeight: Theme.touchSize
    }
    component ViewTerm: IconButton {
        property string name

        objectName: "btn_" + name
        icon: "chevron_right"
        ink: Theme.faintInk
        Layout.preferredHeight: Theme.touchSize
        Layout.preferredWidth: Theme.touchSize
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
        RowLayout {
            spacing: 0
            ColumnLayout {
                objectName: "obj_agree_eachOther"
                spacing: 0
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Term { name: "Service"; text: "[필수] 서비스 이용약관" }
                Term { name: "Privacy"; text: "[필수] 개인정보 처리방침" }
                Term { name: "GPS"; text: "[필수] 위치기반 서비스 이용약관" }
                Term { name: "Marketing"; text: "[선택] 마케팅 정보 수신" }
            }
            ColumnLayout {
                objectName: "obj_viewPageBtns"
                spacing: 0
                ViewTerm { name: "Service" }
                ViewTerm { name: "Privacy" }
                ViewTerm { name: "GPS" }
                ViewTerm { name: "Marketing" }
            }
        }
    }

    // The other pages are templates of their own, made as the wizard first comes to each.
}
