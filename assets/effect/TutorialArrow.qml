import QtQuick
import kit

// Bobs above its parent's origin, pointing down at it.
Item {
    Picture {
        x: -width / 2
        width: 96
        height: 96
        source: "art/tutorial/arrow"

        SequentialAnimation on y {
            loops: Animation.Infinite

            NumberAnimation { from: -120; to: -96; duration: 450; easing.type: Easing.InOutSine }
            NumberAnimation { to: -120; duration: 450; easing.type: Easing.InOutSine }
        }
    }
}
