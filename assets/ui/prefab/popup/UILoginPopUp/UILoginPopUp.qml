import QtQuick
import QtQuick.Layouts
import kit

Popup {
    id: popup
    script: "UILoginPopUp"
    visibleCommonBG: false

    ColumnLayout {
        objectName: "FirstUsingPanel"
        anchors { centerIn: parent; verticalCenterOffset: -76 }
        width: 656
        spacing: Theme.gap
        opacity: popup.entrance

        PrimaryButton { objectName: "FirstSignUp_Btn"; text: "회원가입하고 시작하기" }
        SecondaryButton { objectName: "FirstLogin_Btn"; text: "이미 계정이 있어요"; fill: Theme.white }
    }
    Card {
        objectName: "LoginPanel"
        // From the middle down, where it covers the same part of the picture behind on every screen; a tall one
        // would otherwise show a figure of the picture peeking over it. It never comes nearer the foot than a margin.
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.min(parent.height / 2 - 24, parent.height - height - Theme.margin)
        width: 656
        padding: 40
        raised: true
        visible: false
        opacity: popup.entrance

        Title { text: "다시 만나 반가워요"; Layout.bottomMargin: 8 }
        Field { objectName: "input_id"; icon: "mail_outline"; placeholder: "아이디 (이메일)" }
        Field { objectName: "input_pw"; icon: "lock_outline"; placeholder: "비밀번호"; contentType: "Password" }
        RowLayout {
            CheckBox { objectName: "chk_autoLogin"; text: "자동 로그인"; size: Theme.secondarySize }
            TextButton { objectName: "PasswordFind_Btn"; text: "비밀번호 찾기"; neutral: true }
        }
        PrimaryButton { objectName: "btn_login"; text: "로그인" }
        SecondaryButton { objectName: "btn_signUp"; text: "회원가입" }
    }
}
