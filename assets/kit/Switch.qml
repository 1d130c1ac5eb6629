import QtQuick
import QtQuick.Layouts
import kit

// A setting that takes effect at once. With words it is a row, the switch at its right.
ToggleArea {
    id: toggle

    grouped: false
    Layout.fillWidth: text !== ""
    implicitWidth: track.width + (text ? label.implicitWidth + Theme.gap : 0)

    Label {
        id: label

        anchors { left: parent.left; right: track.left; verticalCenter: parent.verticalCenter }
        text: toggle.text
        lines: 1
    }
    Rectangle {
        id: track

        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 96
        height: 56
        radius: 28
        color: toggle.isOn ? Theme.brand : Theme.alpha(Theme.faintInk, 0.5)

        Rectangle {
            x: toggle.isOn ? 46 : 6
            y: 6
            width: 44
            height: 44
            radius: 22
            color: Theme.white
            scale: toggle.pressed ? 0.88 : 1

            Behavior on x { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutCubic } }
        }
    }
}
