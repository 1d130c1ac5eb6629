import QtQuick
import QtQuick.Layouts
import kit

// One sector's holder: the sector's picture, who holds it, the reward with its tokens, and the period.
Card {
    script: "UISectorOwnerCell"
    padding: 20

    RowLayout {
        spacing: Theme.gap
        Item {
            Layout.preferredWidth: 128
            Layout.preferredHeight: 128
            Rectangle { anchors.fill: parent; radius: 24; color: Theme.fill }
            Icon { anchors.centerIn: parent; name: "map"; size: 48; color: Theme.faintInk }
            Picture { objectName: "Sector_Img"; anchors.fill: parent; radius: 24; fit: "cover" }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            RowLayout {
                spacing: 8
                Icon { name: "person"; size: 32; color: Theme.brand }
                Label { objectName: "OwnerName_Text"; Layout.fillWidth: true; bold: true; lines: 1 }
            }
            Label { objectName: "Reward_Text"; Layout.fillWidth: true; color: Theme.pointsDeep; bold: true; lines: 1 }
            RowLayout {
                spacing: 8
                Icon { name: "toll"; size: 28; color: Theme.brand }
                Caption { objectName: "RewardToken_Text"; Layout.fillWidth: true; color: Theme.brand; font.bold: true; lines: 1 }
            }
            Caption { objectName: "Duration_Text"; Layout.fillWidth: true; lines: 1 }
        }
    }
}
