import QtQuick
import kit

// Bobs just above its parent's origin, pointing down at it. It is small enough to keep within the lit frame and the
// gap beyond, so that it never covers the words of what lies above what it points at. A place that asks for it
// `fromBelow` has it below, pointing up.
Item {
    id: arrow

    rotation: parent && parent.fromBelow === true ? 180 : 0

    Picture {
        objectName: "ArrowPicture"
        x: -width / 2
        width: 48
        height: 48
        source: "art/tutorial/arrow"

        // Only while it shows: a hidden arrow that went on bobbing would have the window drawn at every frame.
        SequentialAnimation on y {
            loops: Animation.Infinite
            running: arrow.visible

            NumberAnimation { from: -40; to: -28; duration: 450; easing.type: Easing.InOutSine }
            NumberAnimation { to: -40; duration: 450; easing.type: Easing.InOutSine }
        }
    }
}
