import QtQuick
import kit

// The root of a popup: a canvas that stops the pointer, with the settings that the app's popup base reads.
Canvas {
    id: popup

    property bool immediateDestroy: true
    // The app dims whatever lies behind.
    property bool visibleCommonBG: true
    // Most popups are notices and pages over screens whose music goes on beneath them; those with sound of their
    // own, the video popups, choose "PAUSE_TYPE".
    property string bgmSoundType: "STAY_TYPE"
    property bool blocksPointer: true
    // For everything inside.
    property bool dark: false
    // Runs from 0 to 1 each time it is shown.
    property real entrance: 1
    property bool animated: true

    NumberAnimation on entrance {
        running: popup.visible && popup.animated
        from: 0
        to: 1
        duration: Theme.entrance
        easing.type: Easing.OutCubic
    }
}
