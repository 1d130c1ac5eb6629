import QtQuick
import QtQuick.Layouts
import kit

// A whole-screen popup of the older wallet: a page that code zooms in over a dim that it fades, its header's back
// button named "btn_exit". The steps it opens itself go into `steps`, above it.
Item {
    id: frame

    default property alias content: column.data
    property alias steps: stepLayer.data
    property alias footer: footerColumn.data
    property string script
    property string title

    anchors.fill: parent

    Rectangle {
        objectName: "img_bg"
        property bool blocksPointer: true
        anchors.fill: parent
        color: Theme.black
        opacity: 0
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }
    Header {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: frame.title
        backName: "btn_exit"
    }
    ColumnLayout {
        id: column
        anchors {
            left: parent.left; right: parent.right; top: header.bottom; bottom: footerColumn.top
            leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gap; bottomMargin: Theme.gap
        }
        spacing: Theme.gap * 2
    }
    ColumnLayout {
        id: footerColumn
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        spacing: Theme.gap
    }
    Item {
        id: stepLayer
        anchors.fill: parent
    }
}
