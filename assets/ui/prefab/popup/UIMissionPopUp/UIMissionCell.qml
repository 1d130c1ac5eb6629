import QtQuick
import QtQuick.Layouts
import kit

Panel {
    id: cell

    property bool rewardWaiting: false

    script: "UIMissionCell"
    height: 272
    radius: Theme.cardRadius
    color: moreInfo.pressed ? Theme.fill : Theme.card
    border { width: rewardWaiting ? 3 : 0; color: Theme.points }

    TapArea { id: moreInfo; objectName: "MoreInfo_Btn"; anchors.fill: parent }
    RowLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 28 }
        spacing: 20

        // At the icon's own size.
        Picture { objectName: "Icon_Img"; Layout.alignment: Qt.AlignTop }
        ColumnLayout {
            spacing: 0

            RowLayout {
                spacing: 8

                Heading { objectName: "Title_Text"; Layout.fillWidth: true; lines: 1 }
                Badge { objectName: "Reward_Text"; Layout.maximumWidth: 220; tone: Theme.points; lines: 1 }
            }
            SubLabel { objectName: "SubTitle_Text"; lines: 1 }
            Caption { objectName: "Date_Text"; color: Theme.faintInk; lines: 1 }
        }
    }
    RowLayout {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 28; bottomMargin: 24 }
        spacing: 28

        ColumnLayout {
            spacing: 8

            RowLayout {
                spacing: 0

                Caption { text: "자세히" }
                Icon { name: "chevron_right"; size: 28; color: Theme.softInk }
                Spacer {}
                Caption { objectName: "Progress_Text"; bold: true; soft: false }
            }
            ProgressBar { objectName: "Progress_Slider"; tone: cell.rewardWaiting ? Theme.points : Theme.brand }
        }
        TapArea {
            id: action
            objectName: "Action_Btn"
            implicitWidth: 184
            radius: 20
            scale: pressed ? 0.97 : 1
            color: !interactable ? Theme.fill : cell.rewardWaiting ? Theme.points : Theme.brand

            Label {
                anchors.centerIn: parent
                text: action.text
                size: cell.rewardWaiting ? Theme.captionSize : Theme.secondarySize
                color: !action.interactable ? Theme.softInk : cell.rewardWaiting ? Theme.ink : Theme.white
                bold: true
                centered: true
            }
        }
    }
    Panel {
        objectName: "Complete"
        anchors.fill: parent
        visible: false
        radius: cell.radius
        color: Theme.alpha(Theme.card, 0.5)

        Panel {
            x: 88
            y: 88
            width: 56
            height: 56
            radius: 28
            color: Theme.good
            border { width: 4; color: Theme.card }

            Icon { anchors.centerIn: parent; name: "check"; size: 36; color: Theme.white }
        }
    }
}
