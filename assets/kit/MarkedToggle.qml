import QtQuick
import QtQuick.Layouts
import kit

// A mark with words beside it: the shape of CheckBox and Radio.
ToggleArea {
    id: toggle

    property alias size: label.size
    property alias bold: label.bold
    property alias soft: label.soft
    property bool round: false

    Layout.fillWidth: text !== ""
    implicitWidth: text ? label.x + Math.ceil(label.implicitWidth) : Theme.touchSize
    implicitHeight: Math.max(Theme.touchSize, label.implicitHeight + Theme.gap)

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: toggle.text ? 0 : (parent.width - width) / 2
        width: 44
        height: 44
        radius: toggle.round ? 22 : 12
        scale: toggle.pressed ? 0.88 : 1
        color: toggle.isOn ? Theme.brand : Theme.clear
        border.width: toggle.isOn ? 0 : 3
        border.color: Theme.alpha(Theme.faintInk, 0.7)

        Icon {
            anchors.centerIn: parent
            visible: toggle.isOn
            name: toggle.round ? "lens" : "check"
            size: toggle.round ? 22 : 34
            color: Theme.white
        }
    }
    Label {
        id: label

        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -1 }
        x: 60
        width: Math.max(0, parent.width - x)
        text: toggle.text
    }
}
