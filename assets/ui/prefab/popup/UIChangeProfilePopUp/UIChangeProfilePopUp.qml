import QtQuick
import QtQuick.Layouts
import kit

Dialog {
    script: "UIChangeProfilePopUp"
    title: "프로필 사진"
    closable: true
    closeName: "Back_Btn"
    buttons: PrimaryButton { objectName: "Change_Btn"; icon: "photo_library"; text: "앨범에서 고르기" }

    Avatar { objectName: "Profile_Img"; Layout.alignment: Qt.AlignHCenter; size: 320 }
    SubLabel { objectName: "Loading_Text"; Layout.alignment: Qt.AlignHCenter; centered: true; lines: 1 }
}
