import QtQuick
import QtQuick.Layouts
import kit

// One boss event: its banner, the player's standing in it, and its period. The whole card opens the event.
TapArea {
    script: "UIBossEventListCell"
    height: 528
    radius: Theme.cardRadius
    color: pressed ? Theme.fill : Theme.card

    Panel {
        id: ground
        width: parent.width
        height: 280
        radius: Theme.cardRadius
        color: Theme.line

        Icon { anchors.centerIn: parent; name: "image"; size: 72; color: Theme.faintInk }
        Picture { objectName: "Banner_Img"; anchors.fill: parent; fit: "cover"; radius: Theme.cardRadius }
        Badge {
            objectName: "ComingSoonDate_Text"
            anchors { right: parent.right; top: parent.top; margins: 20 }
            tone: Theme.danger
            solid: true
        }
    }
    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: ground.bottom; margins: 28; topMargin: 16 }
        spacing: 8

        RowLayout {
            spacing: Theme.gap
            Heading { objectName: "Title_Text"; Layout.fillWidth: true; lines: 1 }
            SecondaryButton { objectName: "Rank_Btn"; text: "랭킹"; icon: "leaderboard"; small: true }
        }
        RowLayout {
            spacing: Theme.gap
            Label { objectName: "MyRank_Text"; Layout.fillWidth: true; lines: 1; bold: true }
            Label { objectName: "MyScore_Text"; Layout.preferredWidth: 240; lines: 1; horizontalAlignment: Text.AlignRight; bold: true; color: Theme.brandDeep }
        }
        Caption { objectName: "EventDate_Text"; Layout.fillWidth: true; lines: 1 }
    }
}
