import QtQuick
import kit

// One video of a popular tag's strip.
TapArea {
    property string script: "UIHashTagCell"
    width: 160
    radius: 20
    color: Theme.fill
    clip: true

    Icon { anchors.centerIn: parent; name: "movie"; size: 48; color: Theme.faintInk }
    Picture {
        objectName: "Thumb_Img"
        script: "UrlPicture"
        anchors.fill: parent
        // The whole picture, its shape kept and a small one enlarged, inside the box.
        fit: "contain"
        radius: 20
        scale: parent.pressed ? 0.97 : 1
    }
}
