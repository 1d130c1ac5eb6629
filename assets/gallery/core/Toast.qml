import QtQuick
import QtQuick.Layouts
import kit

// A notice that removes itself.
Rectangle {
    id: toast

    property string text
    property string icon: "notifications"

    Layout.fillWidth: true
    implicitHeight: 88
    radius: Theme.buttonRadius
    color: Theme.ink

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        spacing: Theme.gap

        Icon { name: toast.icon; color: Theme.white; size: Theme.iconSize }
        Label { text: toast.text; color: Theme.white; lines: 1; Layout.fillWidth: true }
    }
}
