import QtQuick
import QtQuick.Layouts
import kit

// One tag found: press it for its videos.
TapArea {
    property string script: "UIHashTagSearchSubCell"
    height: 120
    radius: Theme.cardRadius
    color: pressed ? Theme.fill : Theme.card

    RowLayout {
        anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
        spacing: Theme.gap

        IconTile { icon: "tag"; tone: Theme.brand }
        Label { objectName: "TagName_Text"; Layout.fillWidth: true; bold: true; lines: 1 }
        Caption { text: "영상" }
        Label { objectName: "Count_Text"; size: Theme.secondarySize; bold: true; color: Theme.brand }
        Icon { name: "chevron_right"; size: 40; color: Theme.faintInk }
    }
}
