import QtQuick
import QtQuick.Layouts
import kit

// A column of toggles of which one is on.
ColumnLayout {
    readonly property string widget: "ToggleGroup"
    property string script
    property bool allowSwitchOff: false

    spacing: 0
}
