import QtQuick
import kit

// A thumbnail of the home page's best videos.
Item {
    property string script: "UIBestVideoCell"
    width: 200

    TapArea {
        id: button
        objectName: "Thumb_Btn"
        anchors.fill: parent
        radius: Theme.cardRadius
        color: Theme.fill
        scale: pressed ? 0.97 : 1

        Picture { objectName: "Thumb_Img"; anchors.fill: parent; fit: "cover"; radius: Theme.cardRadius }
        Spinner { objectName: "Loading"; anchors.centerIn: parent; size: 56 }
        Panel {
            anchors { right: parent.right; top: parent.top; margins: 12 }
            width: 48
            height: 48
            radius: 24
            color: Theme.glass

            Icon { anchors.centerIn: parent; name: "play_arrow"; size: 36; color: Theme.white }
        }
    }
}
