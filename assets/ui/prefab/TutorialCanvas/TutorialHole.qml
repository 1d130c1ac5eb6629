import QtQuick
import kit

// A window in its TutorialStep, with a glowing frame. It has no size until code fits it to something.
Panel {
    id: hole

    readonly property bool isHole: visible

    objectName: "TutorialImage"
    script: "TutorialHole"
    opacity: width > 0 ? 1 : 0

    // Pointing a step at something lifts these two onto the step; wherever they are, they keep to the hole.
    Item {
        objectName: "GlowBox_Yellow"
        x: (parent === hole ? 0 : hole.x) - 40
        y: (parent === hole ? 0 : hole.y) - 40
        width: hole.width + 80
        height: hole.height + 80
        visible: hole.visible
        opacity: hole.opacity

        Repeater {
            model: [1, 0.3, 0.12]

            Panel {
                required property int index
                required property real modelData

                anchors { fill: parent; margins: 28 - 5 * index }
                radius: 36 + 5 * index
                border { width: 5; color: Theme.alpha(Theme.points, modelData) }
            }
        }
    }
    Item {
        objectName: "TutorialArrowPos"
        // Below the hole, pointing up at it, when there is no room above it for the arrow.
        readonly property bool fromBelow: hole.y < 56
        x: (parent === hole ? 0 : hole.x) + hole.width / 2
        y: (parent === hole ? 0 : hole.y) + (fromBelow ? hole.height + 8 : -8)
        visible: hole.visible
    }
}
