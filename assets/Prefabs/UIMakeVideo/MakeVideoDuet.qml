import QtQuick
import kit
import "../../ui/prefab/video"

// The duet partner beside the camera. Its player decodes the partner's video, whose frames the maker's composed
// picture draws on the right half; the player's own surface stays unseen, so that what shows is what is recorded.
Item {
    objectName: "DuetRecord"
    property string script: "UIMakeVideo_duet"
    anchors.fill: parent
    // Shown by the record panel of a duet.
    visible: false

    UIVideoPlayer {
        objectName: "DuetVideoPlayer"
        anchors.fill: parent
        opacity: 0
        b_togglePause: false
    }
}
