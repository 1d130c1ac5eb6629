import QtQuick
import QtQuick.Layouts
import kit

// One of Tabs.
ToggleArea {
    id: tab

    property bool segmented: parent?.segmented ?? false
    property bool overPicture: parent?.overPicture ?? false
    // Names the label, for a script of the tab that colours it.
    property string labelName

    objectName: "Tab"
    Layout.fillWidth: true
    Layout.fillHeight: true

    Rectangle {
        anchors { fill: parent; margins: 8 }
        visible: tab.pressed || (tab.segmented && tab.isOn)
        radius: 18
        color: !(tab.segmented && tab.isOn) ? Theme.pressShade(tab.dark) : tab.dark ? Theme.darkLine : Theme.card
    }
    Label {
        objectName: tab.labelName
        anchors { fill: parent; leftMargin: 8; rightMargin: 8; bottomMargin: 2 }
        text: tab.text
        size: tab.segmented ? Theme.secondarySize : Theme.bodySize
        bold: tab.isOn
        soft: !tab.isOn
        overPicture: tab.overPicture
        opacity: tab.overPicture && !tab.isOn ? 0.8 : 1
        centered: true
        lines: 1
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 24; rightMargin: 24 }
        height: 6
        radius: 3
        visible: tab.isOn && !tab.segmented
        color: tab.accent
    }
}
