import QtQuick
import QtQuick.Layouts
import kit

// A round action of the video column with its count below.
ColumnLayout {
    property alias counter: count.objectName
    property alias count: count.text
    default property alias content: holder.data

    spacing: 4
    Layout.alignment: Qt.AlignHCenter

    Item {
        id: holder
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: Theme.touchSize
        implicitHeight: Theme.touchSize
    }
    Caption {
        id: count
        Layout.alignment: Qt.AlignHCenter
        overPicture: true
        bold: true
    }
}
