import QtQuick
import kit

// The camera picture behind the record panel: the drawn street until a composed picture takes its place.
Item {
    property string script: "MakerCameraPicture"
    clip: true

    Picture {
        anchors.fill: parent
        fit: "cover"
        source: "art/scenes/street_panorama"
    }
}
