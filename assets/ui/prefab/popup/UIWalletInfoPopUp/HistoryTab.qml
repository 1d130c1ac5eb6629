import QtQuick
import QtQuick.Layouts
import kit

// One of the history's four tabs, with a look for either state; the popup shows the look of the state it is in.
ToggleArea {
    id: tab

    Layout.fillWidth: true
    Layout.fillHeight: true

    Rectangle {
        anchors { fill: parent; margins: 8 }
        visible: tab.pressed
        radius: 18
        color: Theme.pressShade(tab.dark)
    }
    Item {
        objectName: "None_Img"
        anchors.fill: parent

        Label {
            anchors { fill: parent; leftMargin: 8; rightMargin: 8; bottomMargin: 2 }
            text: tab.text
            soft: true
            centered: true
            lines: 1
        }
    }
    Item {
        objectName: "Check_Img"
        anchors.fill: parent
        visible: false

        Label {
            anchors { fill: parent; leftMargin: 8; rightMargin: 8; bottomMargin: 2 }
            text: tab.text
            bold: true
            centered: true
            lines: 1
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 24; rightMargin: 24 }
            height: 6
            radius: 3
            color: tab.accent
        }
    }
}
