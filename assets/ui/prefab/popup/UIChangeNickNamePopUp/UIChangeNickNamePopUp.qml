import QtQuick
import QtQuick.Layouts
import kit

Dialog {
    script: "UIChangeNickNamePopUp"
    title: "닉네임 변경"
    art: "art/pibbo/think"
    closable: true
    closeName: "Back_Btn"
    buttons: PrimaryButton { objectName: "Send_Btn"; text: "변경하기" }

    Field { objectName: "Input_Field"; icon: "badge"; placeholder: "새 닉네임" }
}
