import QtQuick
import QtQuick.Layouts
import kit

// One video of a member's grid.
Panel {
    id: cell

    property string picture
    property string views
    property string length
    property color tone: Theme.brandTint

    script: "SampleVideoCell"
    blocksPointer: true
    width: 216
    height: 288
    radius: 16
    color: tone

    Picture { anchors.centerIn: parent; width: 152; height: 152; source: cell.picture }
    Badge { anchors { top: parent.top; right: parent.right; margins: 12 } text: cell.length }
    RowLayout {
        anchors { left: parent.left; bottom: parent.bottom; margins: 12 }
        spacing: 4

        Icon { name: "play_arrow"; size: 28; color: Theme.ink }
        Caption { text: cell.views; color: Theme.ink; lines: 1 }
    }
}
