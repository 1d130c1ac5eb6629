import QtQuick
import QtQuick.Layouts
import kit

// The box of a field or a drop-down.
Pressable {
    property bool highlighted: false
    property bool invalid: false
    property bool muted: !interactable
    readonly property color ink: muted ? (dark ? Theme.darkSoftInk : Theme.softInk) : (dark ? Theme.darkInk : Theme.ink)
    readonly property color hintInk: dark ? Theme.darkFaintInk : Theme.faintInk
    readonly property color accent: dark ? Theme.brandLight : Theme.brand

    Layout.fillWidth: true
    implicitWidth: 320
    implicitHeight: Theme.fieldHeight
    radius: Theme.buttonRadius
    color: dark ? Theme.darkFill : muted ? Theme.fill : Theme.card
    border.width: highlighted || invalid ? 3 : 2
    border.color: invalid ? Theme.danger : highlighted ? accent : dark ? Theme.darkLine : Theme.line
}
