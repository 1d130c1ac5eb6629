import QtQuick
import kit

// Says that something is under way. It turns only while it is shown.
Panel {
    id: spinner

    property int size: 72
    property color tone: dark || backed ? Theme.white : Theme.brand
    // False when code turns it.
    property bool selfTurning: true
    // On a dark plate of its own, for a spinner over whatever picture or page lies behind it.
    property bool backed: false
    // It stands for the whole screen, as the busy popup's does: while such a one shows, the others are not drawn, since
    // two waiting looks at once, one over the other, read as two things under way where the player waits for one.
    property bool screenWide: false
    readonly property bool yielding: Theme.screenWaits > 0 && !screenWide
    property bool counted: false

    function countIn(shown) {
        if (!screenWide || shown === counted) return;
        counted = shown;
        Theme.screenWaits += shown ? 1 : -1;
    }

    onVisibleChanged: countIn(visible)
    Component.onCompleted: countIn(visible)
    Component.onDestruction: countIn(false)

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.centerIn: parent
        width: spinner.size * 1.8
        height: width
        // Round, since code may turn the whole spinner.
        radius: width / 2
        color: Theme.waitPlate
        visible: spinner.backed && !spinner.yielding
    }
    Item {
        anchors.centerIn: parent
        visible: !spinner.yielding

        NumberAnimation on rotation {
            running: spinner.visible && spinner.selfTurning && !spinner.yielding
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
