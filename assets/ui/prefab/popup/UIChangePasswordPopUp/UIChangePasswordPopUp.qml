import QtQuick
import QtQuick.Layouts
import kit

Dialog {
    script: "UIChangePasswordPopUp"
    title: "비밀번호 변경"
    closable: true
    closeName: "Back_Btn"
    buttons: PrimaryButton { objectName: "Send_Btn"; text: "변경하기" }

    SubLabel { text: "현재 비밀번호" }
    Field { objectName: "Origin_Password_InputField"; icon: "lock_open"; placeholder: "현재 비밀번호"; contentType: "Password" }
    SubLabel { Layout.topMargin: 8; text: "새 비밀번호" }
    Field { objectName: "Password_InputField"; icon: "lock"; placeholder: "새 비밀번호"; contentType: "Password" }
    Field { objectName: "Password_Confirm_InputField"; icon: "lock"; placeholder: "새 비밀번호 확인"; contentType: "Password" }
}
