import QtQuick
import kit

Popup {
    // Degrees a second about the three axes; the wheel turns clockwise about the screen's, the third.
    property var rotateSpeed: [10, 20, 600]

    script: "UIProgressBarPopUp"
    // It comes and goes with every command, so it is kept, and a dimmed screen would flicker.
    immediateDestroy: false
    visibleCommonBG: false
    animated: false

    Panel {
        anchors.centerIn: parent
        width: 160
        height: 160
        radius: Theme.cardRadius
        // Nearly opaque, so that its spinner never reads as drawn on what lies behind, as a game's picture.
        color: Theme.waitPlate

        Spinner {
            objectName: "ProgressBar_Img"
            anchors.centerIn: parent
            tone: Theme.white
            selfTurning: false
            screenWide: true
        }
    }
}
