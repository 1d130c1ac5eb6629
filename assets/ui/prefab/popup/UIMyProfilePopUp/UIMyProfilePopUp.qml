import QtQuick
import QtQuick.Layouts
import kit

Page {
    script: "UIMyProfilePopUp"
    title: "내 프로필"

    Scroll {
        objectName: "Profile_Scroll"
        anchors.fill: parent
        padding: Theme.margin
        paddingStart: 0
        spacing: Theme.gap

        TapArea {
            objectName: "Profile_Btn"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gap
            implicitWidth: 240
            implicitHeight: 240
            radius: 120
            scale: pressed ? 0.97 : 1

            Avatar { objectName: "Profile_Img"; script: "UrlPicture"; anchors.centerIn: parent; size: 240 }
            Panel {
                anchors { right: parent.right; bottom: parent.bottom }
                width: 72
                height: 72
                radius: 36
                color: Theme.brand
                border { width: 4; color: Theme.page }

                Icon { anchors.centerIn: parent; name: "photo_camera"; size: 36; color: Theme.white }
            }
        }
        Card {
            Layout.topMargin: Theme.gap
            padding: 0
            spacing: 0

            ListRow {
                icon: "mail"
                text: "아이디"
                chevron: false
                divider: true
                Label { objectName: "Email_Text"; Layout.maximumWidth: 400; soft: true; lines: 1 }
            }
            ListRow {
                objectName: "Nickname_Btn"
                icon: "badge"
                text: "닉네임"
                Label { objectName: "Nickname_Text"; Layout.maximumWidth: 360; bold: true; lines: 1 }
            }
        }
        Caption { Layout.topMargin: 8; text: "한줄 자기소개" }
        Field {
            objectName: "Introduce_Input"
            icon: "edit"
            TextButton { objectName: "Introduce_Btn"; text: "저장" }
        }
        Card {
            Layout.topMargin: 8
            Switch { objectName: "AutoLogin_Toggle"; text: "자동 로그인" }
        }
    }
}
