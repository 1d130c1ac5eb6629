import QtQuick
import QtQuick as Quick
import kit

// One step of a tutorial: the screen dimmed, except under the TutorialHoles among its children.
Panel {
    id: step

    property bool dimmed: true
    readonly property var windows: Array.from(children).filter(child => child.isHole && child.width > 0)
                                        .map(hole => Qt.rect(hole.x, hole.y, hole.width, hole.height))

    anchors.fill: parent
    blocksPointer: dimmed
    onWindowsChanged: dimming.requestPaint()

    Quick.Canvas {
        id: dimming
        anchors.fill: parent
        z: -1
        visible: step.dimmed
        onPaint: {
            const pen = getContext("2d")
            pen.reset()
            pen.fillStyle = Theme.alpha(Theme.darkPage, 0.72)
            pen.fillRect(0, 0, width, height)
            pen.globalCompositeOperation = "destination-out"
            pen.fillStyle = Theme.black
            for (const hole of step.windows) {
                pen.beginPath()
                pen.roundedRect(hole.x - 8, hole.y - 8, hole.width + 16, hole.height + 16, 32, 32)
                pen.fill()
            }
        }
    }
}
