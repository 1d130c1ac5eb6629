import QtQuick
import kit

// A knob on a track.
Ranged {
    id: slider

    property color tone: Theme.brand

    implicitHeight: Theme.touchSize
    inset: knob.width / 2
    opacity: interactable ? 1 : Theme.disabledOpacity

    ProgressBar {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 12
        tone: slider.tone
        value: (knob.x + slider.inset) / Math.max(1, width)
    }
    Rectangle {
        id: knob

        anchors.verticalCenter: parent.verticalCenter
        x: slider.fraction * (slider.width - width)
        width: 48
        height: 48
        radius: 24
        scale: slider.pressed ? 1.15 : 1
        color: Theme.white
        border { width: 6; color: slider.tone }
    }
}
