import QtQuick
import QtQuick.Layouts
import kit

// What the Slider widget needs: a value in a range.
Pressable {
    readonly property string widget: "Slider"
    property real value: 0
    property real minValue: 0
    property real maxValue: 1
    property bool wholeNumbers: false
    // How far from each end the value's travel stops.
    property real inset: 0
    readonly property real fraction: maxValue > minValue
                                     ? Math.max(0, Math.min(1, (value - minValue) / (maxValue - minValue))) : 0

    Layout.fillWidth: true
    implicitWidth: 320
}
