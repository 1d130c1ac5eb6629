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
        anchors.centerIn: parent
        // The box that the code fits each thumbnail into.
        width: parent.width
        height: parent.height
        radius: 20
        scale: parent.pressed ? 0.97 : 1
    }
}
