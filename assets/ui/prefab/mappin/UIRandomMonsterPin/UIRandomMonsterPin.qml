import QtQuick
import kit
import kit3d

// A summoned monster on a 2D map, which turns round now and then on its animator; the tip stands on the spot.
Item {
    property string script: "UIRandomMonsterPin"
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
        objectName: "Pin_Anim"
        anchors.fill: parent
        controller: ({
            states: [{ name: "RandomPin_Idle" }, { name: "RandomPin_Rotate" }],
            transitions: [
                { from: "RandomPin_Idle", to: "RandomPin_Rotate", trigger: "Rotate" },
                { from: "RandomPin_Rotate", to: "RandomPin_Idle", exitTime: 1 }
            ]
        })

        Item {
            anchors.fill: parent
            transform: Rotation { id: turn; origin.x: width / 2; axis { x: 0; y: 1; z: 0 } }
            Picture { id: picture; objectName: "Pin_Image"; anchors.fill: parent; source: "art/pins/mileage_monster" }
        }

        Clip {
            name: "RandomPin_Idle"; duration: 1.6; loop: true
            Track { target: picture; property: "scale"; keys: [[0, 1], [0.8, 1.04], [1.6, 1]] }
        }
        Clip {
            name: "RandomPin_Rotate"; duration: 0.5
            Track { target: turn; property: "angle"; keys: [[0, 0], [0.5, 360, Easing.InOutQuad]] }
        }
    }
    Panel { objectName: "Pin_Btn"; script: "UIEventReciever"; blocksPointer: true; anchors.fill: parent }
}
