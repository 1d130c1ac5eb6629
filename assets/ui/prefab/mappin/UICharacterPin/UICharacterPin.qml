import QtQuick
import kit
import kit3d

// The player on a 2D map. Its animator plays the controller that the pin is given; the feet stand on the spot.
Item {
    property string script: "UICharacterPin"
    property point pivot: Qt.point(0.5, 0)

    width: 128
    height: 160

    Picture {
        objectName: "Shadow"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
        width: 96
        height: 48
        source: "art/pins/shadow"
    }
    FlatAnimator {
        objectName: "Character_Anim"
        anchors.fill: parent

        Item {
            id: body
            anchors.fill: parent
            transformOrigin: Item.Bottom
            Picture { id: figure; objectName: "Pin_Image"; anchors.fill: parent; source: "art/pibbo/idle" }
        }

        Clip {
            name: "Character_Idle"; duration: 1.4; loop: true
            Track { target: body; property: "scale"; keys: [[0, 1], [0.7, 1.05, Easing.InOutSine], [1.4, 1, Easing.InOutSine]] }
        }
        Clip {
            name: "Character_Hop"; duration: 0.6
            Track { target: figure; property: "y"; keys: [[0, 0], [0.3, -36, Easing.OutQuad], [0.6, 0, Easing.InQuad]] }
            Track { target: body; property: "scale"; keys: [[0, 1], [0.05, 0.92], [0.3, 1.04], [0.55, 0.94], [0.6, 1]] }
        }
    }
}
