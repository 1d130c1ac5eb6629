import QtQuick
import QtQuick.Layouts
import kit

// One held sector: its picture, its event, who holds it, the reward and the period.
Card {
    script: "UIErectPageCell"
    padding: 20

    RowLayout {
        spacing: Theme.gap
        UrlPicture { objectName: "Thum_Img"; Layout.preferredWidth: 160; Layout.preferredHeight: 160; radius: 24 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label { objectName: "Title_Text"; Layout.fillWidth: true; bold: true; lines: 1 }
            RowLayout {
                spacing: 8
                Icon { name: "person"; size: 32; color: Theme.brand }
                Label { objectName: "HostName_Text"; Layout.fillWidth: true; lines: 1 }
            }
            Label { objectName: "Reward_Text"; Layout.fillWidth: true; color: Theme.pointsDeep; bold: true; lines: 1 }
            RowLayout {
                spacing: 8
                Icon { name: "toll"; size: 28; color: Theme.brand }
                Caption { objectName: "Token_Text"; Layout.fillWidth: true; color: Theme.brand; font.bold: true; lines: 1 }
            }
            Caption { objectName: "Day_Text"; Layout.fillWidth: true; lines: 1 }
        }
    }
}
