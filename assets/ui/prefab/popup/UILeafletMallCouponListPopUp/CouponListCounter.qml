import QtQuick
import QtQuick.Layouts
import kit

// One figure of the list popup's top row with its plus button.
Panel {
    id: counter

    property string icon
    property color tone
    property color tint
    property string textName

    implicitWidth: row.implicitWidth + 16
    implicitHeight: Theme.touchSize
    radius: Theme.touchSize / 2
    color: tint

    RowLayout {
        id: row
        anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: 16 }
        spacing: 4
        Icon { name: counter.icon; size: 36; color: counter.tone }
        Label { objectName: counter.textName; bold: true; lines: 1; size: Theme.secondarySize }
        IconButton { objectName: "Plus_Btn"; icon: "add_circle"; size: 40; ink: counter.tone }
    }
}
