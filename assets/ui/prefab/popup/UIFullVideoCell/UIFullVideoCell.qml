import QtQuick
import QtQuick.Layouts
import kit

// One video of the full-screen feed, with who made it, its song and text, and the buttons that act on it.
Item {
    id: cell

    property string script: "UIFullVideoCell"

    height: 1440
    clip: true

    Rectangle { anchors.fill: parent; color: Theme.black }

    // The cover, while the video is not playing.
    Picture {
        objectName: "Thumbnail_Img"
        script: "UrlPicture"
        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        fit: "contain"
    }
    // What the player draws.
    Picture {
        objectName: "Video_Display"
        script: "MediaDisplay"
        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        fit: "stretch"
        visible: false
    }
    Spinner { objectName: "Loading_Img"; anchors.centerIn: parent; dark: true; visible: false }
    Panel {
        objectName: "Error_Img"
        anchors.centerIn: parent
        // Clear of the buttons down the right.
        width: 420
        height: 224
        radius: Theme.cardRadius
        color: Theme.glass
        visible: false

        ColumnLayout {
            anchors.centerIn: parent
            spacing: Theme.gap

            Icon { Layout.alignment: Qt.AlignHCenter; name: "videocam_off"; size: 72; color: Theme.white }
            Label { Layout.alignment: Qt.AlignHCenter; text: "영상을 재생할 수 없어요"; color: Theme.white; bold: true }
        }
    }

    // Shades behind the words and buttons, so that they stay readable on any picture.
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 520
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.clear }
            GradientStop { position: 1; color: Theme.alpha(Theme.black, 0.7) }
        }
    }

    Rectangle {
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        width: 240
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.clear }
            GradientStop { position: 1; color: Theme.alpha(Theme.black, 0.45) }
        }
    }

    ColumnLayout {
        anchors { right: parent.right; rightMargin: 24; bottom: parent.bottom; bottomMargin: 208 }
        spacing: 24

        Item {
            objectName: "Profile_Group"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 104
            Layout.preferredHeight: 120

            TapArea {
                objectName: "Profile_Btn"
                anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
                width: 104
                height: 104

                Avatar { objectName: "Profile_Img"; size: 96; anchors.centerIn: parent }
            }
            Rectangle {
                objectName: "Follow_Img"
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                width: 40
                height: 40
                radius: 20
                color: Theme.danger

                Icon { anchors.centerIn: parent; name: "add"; size: 32; color: Theme.white }
            }
        }
        ToggleArea {
            objectName: "Good_Img"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 104
            implicitHeight: 120

            Icon {
                anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
                name: "favorite"
                size: 72
                color: parent.isOn ? Theme.danger : Theme.white
            }
            Label { objectName: "Count_Text"; anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.captionSize; bold: true; color: Theme.white }
        }
        TapArea {
            objectName: "Message_Img"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 104
            implicitHeight: 120

            // The button's picture, which the code takes from the cell's sprite sheet.
            Picture { objectName: "Message_Icon"; anchors.top: parent.top; anchors.horizontalCenter: parent.horizontalCenter; width: 72; height: 72 }
            // Open comments need no mark of their own: the bubble alone says so.
            Item { objectName: "Comment_Open" }
            Rectangle {
                objectName: "Comment_Close"
                anchors { top: parent.top; topMargin: 36; right: parent.right; rightMargin: 4 }
                width: 40
                height: 40
                radius: 20
                color: Theme.danger
                visible: false

                Icon { anchors.centerIn: parent; name: "block"; size: 28; color: Theme.white }
            }
            Label { objectName: "Count_Text"; anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.captionSize; bold: true; color: Theme.white }
        }
        TapArea {
            objectName: "Share_Img"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 104
            implicitHeight: 120

            Icon { anchors.top: parent.top; anchors.horizontalCenter: parent.horizontalCenter; name: "share"; size: 64; color: Theme.white }
            Label { objectName: "Count_Text"; anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.captionSize; bold: true; color: Theme.white }
        }
        ToggleArea {
            objectName: "Comment_Secret_Toggle"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 104
            implicitHeight: 120

            Icon { anchors.top: parent.top; anchors.horizontalCenter: parent.horizontalCenter; name: parent.isOn ? "comment" : "comments_disabled"; size: 64; color: Theme.white }
            Caption { anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter; text: parent.isOn ? "댓글 허용" : "댓글 막음"; color: Theme.white }
        }
        ToggleArea {
            objectName: "Video_Secret_Toggle"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 104
            implicitHeight: 120

            Icon { objectName: "Video_Open"; anchors.top: parent.top; anchors.horizontalCenter: parent.horizontalCenter; name: "lock_open"; size: 64; color: Theme.white }
            Icon { objectName: "Video_Close"; anchors.top: parent.top; anchors.horizontalCenter: parent.horizontalCenter; name: "lock"; size: 64; color: Theme.white; visible: false }
            Caption { anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter; text: parent.isOn ? "비공개" : "공개"; color: Theme.white }
        }
        TapArea {
            objectName: "Delete_Img"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 104
            implicitHeight: 104

            Icon { anchors.centerIn: parent; name: "delete"; size: 64; color: Theme.white }
        }
    }

    ColumnLayout {
        anchors { left: parent.left; leftMargin: Theme.margin; right: parent.right; rightMargin: 160; bottom: parent.bottom; bottomMargin: 96 }
        spacing: 12

        Badge { objectName: "Private_Img"; text: "비공개"; tone: Theme.danger; solid: true; visible: false }
        Label { objectName: "NickName_Text"; bold: true; color: Theme.white; lines: 1 }
        Label { objectName: "HashTag_Text"; size: Theme.secondarySize; color: Theme.white; lines: 3 }
        RowLayout {
            objectName: "Music_Group"
            spacing: 12

            Avatar { objectName: "Profile_Img"; size: 48; placeholder: "art/brand/default_avatar" }
            Icon { name: "music_note"; size: 32; color: Theme.white }
            Label { objectName: "Name_Text"; Layout.fillWidth: true; size: Theme.secondarySize; color: Theme.white; lines: 1 }
        }
    }
}
