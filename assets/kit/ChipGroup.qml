import QtQuick
import QtQuick.Layouts
import kit

// Chips of which one is on, flowing onto further lines.
Flow {
    readonly property string widget: "ToggleGroup"
    property string script
    property bool allowSwitchOff: false

    Layout.fillWidth: true
    spacing: 12
}
