import QtQuick
import QtQuick.Layouts
import kit

// A picture in a row of equals, with a caption below it.
Picture {
    property alias label: caption.text

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.preferredHeight: 136
    Layout.bottomMargin: 36

    Caption {
        id: caption

        anchors { top: parent.bottom; topMargin: 4; horizontalCenter: parent.horizontalCenter }
    }
}
