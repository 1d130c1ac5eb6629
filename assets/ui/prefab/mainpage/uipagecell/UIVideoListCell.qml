import QtQuick
import QtQuick.Layouts
import kit

// One video of the home video tab.
Item {
    property string script: "UIVideoListCell"
    height: 248

    TapArea {
        id: cell
        objectName: "VideoCell_Btn"
        anchors.fill: parent
        radius: Theme.cardRadius
        color: pressed ? Theme.fill : Theme.card
    }
    Panel {
        id: thumb
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 16 }
        width: 162
        radius: 24
        color: Theme.fill

        Picture { objectName: "VideoThumb_Img"; anchors.fill: parent; fit: "cover"; radius: 24 }
        Spinner { objectName: "Loading"; anchors.centerIn: parent; size: 48 }
    }
    ColumnLayout {
        anchors { left: thumb.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: 20 }
        spacing: 8

        RowLayout {
            spacing: 12

            TapArea {
                objectName: "Thumnail_Btn"
                implicitWidth: 56
                implicitHeight: 56
                radius: 28

                Avatar { objectName: "UserThumb_Img"; anchors.centerIn: parent; size: 56 }
            }
            TapArea {
                objectName: "NickName_Btn"
                Layout.fillWidth: true
                implicitHeight: 56

                Label {
                    objectName: "NickName_Text"
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    size: Theme.secondarySize
                    bold: true
                    lines: 1
                }
            }
        }
        Label { objectName: "HashTag_Text"; Layout.fillWidth: true; size: Theme.secondarySize; lines: 3 }
        Spacer {}
        RowLayout {
            spacing: 8

            Item {
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36

                Icon { anchors.centerIn: parent; name: "favorite_border"; size: 34; color: Theme.softInk }
                Icon { objectName: "LikeOn"; anchors.centerIn: parent; name: "favorite"; size: 34; color: Theme.danger }
            }
            Caption { objectName: "LikeCount_Text"; Layout.preferredWidth: 96; bold: true; soft: false; lines: 1 }
            Icon { name: "chat_bubble_outline"; size: 32; color: Theme.softInk }
            Caption { objectName: "CommentCount_Text"; Layout.preferredWidth: 96; bold: true; soft: false; lines: 1 }
            Spacer {}
        }
    }
}
