import QtQuick
import QtQuick.Layouts
import kit

// A panel of the older main screen: a dim that code fades, and a card. Code zooms the whole panel.
Item {
    id: frame

    default property alias content: column.data
    property string script
    property string title
    property real bgAlpha: 0.8

    anchors.fill: parent

    Rectangle {
        objectName: "bg"
        property bool blocksPointer: true
        anchors.fill: parent
        color: Theme.black
        opacity: 0
    }
    Panel {
        anchors.centerIn: parent
        width: 624
        height: Math.min(column.implicitHeight + 144, frame.height - 160)
        radius: 40
        color: Theme.card
        blocksPointer: true

        Title { anchors { top: parent.top; topMargin: 44; horizontalCenter: parent.horizontalCenter } text: frame.title }
        IconButton {
            objectName: "btn_exit"
            anchors { top: parent.top; right: parent.right; margins: 20 }
            icon: "close"
            ink: Theme.softInk
        }
        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; margins: 40; topMargin: 120 }
            spacing: Theme.gap * 2
        }
    }
}
