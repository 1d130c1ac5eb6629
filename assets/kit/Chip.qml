import QtQuick
import kit

// A filter or a tag to pick.
ToggleArea {
    id: chip

    // Names the caption, for code that writes it as a text of its own.
    property string labelName

    implicitWidth: Math.max(Theme.touchSize, Math.ceil(label.implicitWidth) + 56)

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: Math.min(parent.height, 68)
        radius: height / 2
        scale: chip.pressed ? 0.96 : 1
        color: chip.isOn ? Theme.brand : chip.dark ? Theme.darkFill : Theme.card
        border.width: chip.isOn || chip.dark ? 0 : 2
        border.color: Theme.line

        SubLabel {
            id: label
            objectName: chip.labelName

            anchors { fill: parent; bottomMargin: 2 }
            text: chip.text
            dark: chip.dark || chip.isOn
            soft: !chip.isOn
            bold: true
            centered: true
            lines: 1
        }
    }
}
