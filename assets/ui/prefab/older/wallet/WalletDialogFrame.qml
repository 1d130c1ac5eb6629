import QtQuick
import QtQuick.Layouts
import kit

// A step of the older wallet: a card over a dim that code fades, zoomed in with it, and a close button named
// "btn_exit" unless `closable` is false. The steps it opens itself go into `steps`, above it.
Item {
    id: frame

    default property alias content: column.data
    property alias steps: stepLayer.data
    property string script
    property string title
    property bool closable: true

    anchors.fill: parent

    Rectangle {
        objectName: "img_bg"
        property bool blocksPointer: true
        anchors.fill: parent
        color: Theme.black
        opacity: 0
    }
    Panel {
        objectName: "Content"
        anchors.centerIn: parent
        width: 624
        height: Math.min(column.implicitHeight + 168, frame.height - 160)
        radius: 40
        color: Theme.card
        blocksPointer: true

        Title {
            anchors { top: parent.top; topMargin: 44; left: parent.left; right: parent.right; leftMargin: 40; rightMargin: 112 }
            text: frame.title
            lines: 1
        }
        IconButton {
            objectName: frame.closable ? "btn_exit" : ""
            visible: frame.closable
            anchors { top: parent.top; right: parent.right; margins: 20 }
            icon: "close"
            ink: Theme.softInk
        }
        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; margins: 40; topMargin: 128 }
            spacing: Theme.gap * 2
        }
    }
    Item {
        id: stepLayer
        anchors.fill: parent
    }
}
