import QtQuick
import kit

// A window in its TutorialStep, with a glowing frame. It has no size until code fits it to something.
Panel {
    id: hole

    readonly property bool isHole: visible

    objectName: "TutorialImage"
    script: "TutorialHole"
    opacity: width > 0 ? 1 : 0

    Item {
        objectName: "GlowBox_Yellow"
        anchors { fill: parent; margins: -40 }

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
    Item { objectName: "TutorialArrowPos"; x: hole.width / 2; y: -8 }
}
