import QtQuick
import QtQuick.Layouts
import kit

// One held sector: its picture, its event, who holds it, the reward and the period.
Card {
    script: "UIErectPageCell"
    padding: 20

    RowLayout {
        spacing: Theme.gap
        Picture {
            id: thumb
            objectName: "ThumImg"
            Layout.preferredWidth: 160
            Layout.preferredHeight: 160
            radius: 24
            fit: "cover"
            Rectangle { z: -1; anchors.fill: parent; radius: thumb.radius; color: Theme.fill; visible: thumb.source === "" }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label { objectName: "TitleText"; Layout.fillWidth: true; bold: true; lines: 1 }
            RowLayout {
                spacing: 8
                Icon { name: "person"; size: 32; color: Theme.brand }
                Label { objectName: "HostNameText"; Layout.fillWidth: true; lines: 1 }
            }
            Label { objectName: "RewardText"; Layout.fillWidth: true; color: Theme.pointsDeep; bold: true; lines: 1 }
            RowLayout {
                spacing: 8
                Icon { name: "toll"; size: 28; color: Theme.brand }
                Caption { objectName: "TokenText"; Layout.fillWidth: true; color: Theme.brand; font.bold: true; lines: 1 }
            }
            Caption { objectName: "DayText"; Layout.fillWidth: true; lines: 1 }
        }
    }
}
