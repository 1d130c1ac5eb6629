import QtQuick
import QtQuick.Layouts
import kit

// The shape of the worded buttons. A full one shares out the width of its layout; a small one fits its words.
TapArea {
    id: button

    property string icon
    // The icon after the words, as a chevron that leads on stands.
    property bool iconAfter: false
    property bool small: false
    property color fill: Theme.brand
    property color ink: Theme.white
    property color disabledFill: dark ? Theme.darkFill : Theme.line
    property color disabledInk: dark ? Theme.darkFaintInk : Theme.faintInk
    property int size: small ? Theme.secondarySize : Theme.bodySize
    property bool bold: true
    property real padding: small ? 24 : Theme.margin
    // Names the label, for a script that writes coloured words on it, which the button's own text shows as written.
    property string labelName

    readonly property color shownInk: interactable ? ink : disabledInk
    readonly property real iconRoom: icon ? glyph.size + (text ? 8 : 0) : 0

    Layout.fillWidth: !small
    implicitWidth: Math.max(small ? Theme.touchSize : 240, Math.ceil(label.implicitWidth) + iconRoom + 2 * padding)
    implicitHeight: small ? Theme.touchSize : Theme.buttonHeight
    radius: small ? 20 : Theme.buttonRadius

    Rectangle {
        anchors.centerIn: parent
        width: parent.width
        height: button.small ? Math.min(parent.height, 68) : parent.height
        radius: button.radius
        scale: button.pressed ? 0.97 : 1
        color: !button.interactable ? button.disabledFill
             : !button.pressed ? button.fill
             : button.fill.a > 0 ? Qt.darker(button.fill, 1.1) : Theme.pressShade(button.dark)

        Icon {
            id: glyph

            anchors.verticalCenter: parent.verticalCenter
            x: button.iconAfter ? label.x + label.width + button.iconRoom - size : label.x - button.iconRoom
            visible: button.icon !== ""
            name: button.icon
            size: button.size + 8
            color: button.shownInk
        }
        Label {
            id: label

            objectName: button.labelName
            x: (parent.width - width + (button.iconAfter ? -1 : 1) * button.iconRoom) / 2
            width: Math.min(Math.ceil(implicitWidth), parent.width - button.iconRoom - 2 * Theme.gap)
            height: parent.height - 2
            text: button.text
            size: button.size
            bold: button.bold
            color: button.shownInk
            lines: 1
        }
    }
}
