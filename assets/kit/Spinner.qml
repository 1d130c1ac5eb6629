import QtQuick
import kit

// Says that something is under way. It turns only while it is shown.
Panel {
    id: spinner

    property int size: 72
    property color tone: dark ? Theme.white : Theme.brand
    // False when code turns it.
    property bool selfTurning: true

    implicitWidth: size
    implicitHeight: size

    Item {
        anchors.centerIn: parent

        NumberAnimation on rotation {
            running: spinner.visible && spinner.selfTurning
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
        }
        Repeater {
            model: 8

            Rectangle {
                required property int index

                x: 0.4 * spinner.size * Math.cos(index * Math.PI / 4) - width / 2
                y: 0.4 * spinner.size * Math.sin(index * Math.PI / 4) - width / 2
                width: spinner.size * (0.11 + 0.013 * index)
                height: width
                radius: width / 2
                color: spinner.tone
                opacity: (index + 1) / 8
            }
        }
    }
}
