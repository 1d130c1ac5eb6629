import QtQuick
import QtQuick.Layouts
import kit

// One of the member's figures in the top bar: an icon, the figure, and a small button beside it.
Panel {
    id: chip

    property string icon
    property color tone: Theme.brand
    property alias plusName: plus.objectName
    default property alias content: figure.data

    Layout.fillWidth: true
    implicitHeight: 64
    radius: height / 2
    color: Theme.page

    RowLayout {
        anchors { fill: parent; leftMargin: 12; rightMargin: 0 }
        spacing: 4

        Icon { name: chip.icon; size: 32; color: chip.tone }
        Item { id: figure; Layout.fillWidth: true; Layout.fillHeight: true }
        TapArea {
            id: plus
            Layout.preferredWidth: 48
            Layout.preferredHeight: 56
            Rectangle { anchors.centerIn: parent; width: 40; height: 40; radius: 20; color: plus.pressed ? chip.tone : Theme.card }
            Icon { anchors.centerIn: parent; name: "add"; size: 28; color: plus.pressed ? Theme.white : chip.tone }
        }
    }
}
