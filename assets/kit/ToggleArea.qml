import QtQuick
import kit

// A toggle with no look of its own: bind what is in it to `isOn`.
Pressable {
    readonly property string widget: "Toggle"
    property bool isOn: false
    property string text
    // Belongs to the nearest toggle group above it.
    property bool grouped: true
    readonly property color accent: dark ? Theme.brandLight : Theme.brand

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize
    opacity: interactable ? 1 : Theme.disabledOpacity
}
