import QtQuick
import "../../video"

// The import popup's player: the whole picture, enlarged to fit, paused and resumed by a tap.
UIVideoPlayer {
    anchors.fill: parent
    b_togglePause: true
    sizeOption: "SIZEUP_INSIDE"
}
