import QtQuick
import kit

// A round button with an icon. Give it a `fill` over a picture, and `raised` over the map.
TapArea {
    id: button

    property string icon
    property int size: Theme.iconSize
    property bool raised: false
    property color fill: raised ? (dark ? Theme.darkCard : Theme.card) : Theme.clear
    property color ink: dark ? Theme.darkInk : Theme.ink

    opacity: interactable ? 1 : Theme.disabledOpacity
    radius: height / 2

    Shadow { visible: button.raised }
    Rectangle {
        anchors.fill: parent
        radius: button.radius
        color: button.pressed ? Qt.tint(button.fill, Theme.pressShade(button.dark)) : button.fill
    }
    Icon {
        anchors.centerIn: parent
        name: button.icon
        size: button.size
        color: button.ink
        scale: button.pressed ? 0.9 : 1
    }
}
