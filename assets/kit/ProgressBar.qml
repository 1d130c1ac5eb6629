import QtQuick
import kit

// How far something has come. Code sets it as a Slider that no finger moves.
Ranged {
    id: bar

    property color tone: Theme.brand

    implicitHeight: 16
    radius: height / 2
    color: dark ? Theme.alpha(Theme.white, 0.2) : Theme.line
    blocksPointer: false

    Rectangle {
        width: Math.max(height, bar.fraction * bar.width)
        height: parent.height
        visible: bar.fraction > 0
        radius: bar.radius
        color: bar.tone
    }
}
