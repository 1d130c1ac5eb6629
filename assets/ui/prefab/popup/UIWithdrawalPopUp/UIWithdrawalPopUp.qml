import QtQuick
import QtQuick.Layouts
import kit

Page {
    script: "UIWithdrawalPopUp"
    title: "회원 탈퇴"
    backName: "Close_Btn"
    footer: DangerButton { objectName: "WithDraw_btn"; text: "탈퇴하기" }

    Scroll {
        objectName: "Withdrawal_Scroll"
        anchors.fill: parent
        padding: Theme.margin
        paddingStart: 0
        spacing: Theme.gap

        Panel {
            objectName: "PhoneNumber_Img"
            Layout.fillWidth: true
            implicitHeight: Theme.fieldHeight
            radius: Theme.buttonRadius
            color: Theme.fill

            RowLayout {
                anchors { fill: parent; leftMargin: 28; rightMargin: 12 }
                spacing: Theme.gap

                Icon { name: "smartphone"; color: Theme.softInk }
                Label { objectName: "PhoneNumber_Text"; Layout.fillWidth: true; lines: 1 }
                SecondaryButton { objectName: "Receive_Btn"; text: "인증번호 받기"; small: true }
            }
        }
        Field {
            objectName: "AuthorizationCode_InputField"
            icon: "sms"
            placeholder: "인증번호"
            contentType: "Digits"
            TextButton { objectName: "Confirm_Btn"; text: "확인" }
        }
        Field { objectName: "Password_InputField"; icon: "lock"; placeholder: "비밀번호"; contentType: "Password" }
    }
}
