import QtQuick
import QtQuick.Layouts
import kit

// One of the player's holdings above the mission list.
TapArea {
    id: balance

    property string art
    property string label
    property string valueName
    property string actionIcon

    Layout.fillWidth: true
    implicitHeight: 120
    radius: Theme.cardRadius
    color: pressed ? Theme.fill : Theme.card

    RowLayout {
        anchors { fill: parent; leftMargin: 20; rightMargin: Theme.gap }
        spacing: 12

        Picture { Layout.preferredWidth: 64; Layout.preferredHeight: 64; source: balance.art }
        ColumnLayout {
            spacing: 0

            Caption { text: balance.label }
            Heading { objectName: balance.valueName; lines: 1 }
        }
        Icon { name: balance.actionIcon; size: 40; color: Theme.brand }
    }
}
