import QtQuick
import kit

// The hunt's head-up display, as far as the game needs one: the battle panel that holds the tap markers, the places
// where a boss's markers come out, and the parent of the grade call-outs.
Canvas {
    objectName: "UICanvas"
    script: "HuntScreen"
    sortingOrder: 5

    Item {
        objectName: "GameBGPanel"
        anchors.fill: parent
    }
    Item {
        objectName: "MarkerPositionPanel"
        anchors.fill: parent
        Repeater {
            model: [[-180, 120], [170, 80], [-120, 380], [150, 420], [0, 250], [0, -40]]
            Item {
                objectName: "RandomMarkerPos"
                x: parent.width / 2 + modelData[0]
                y: parent.height / 2 + modelData[1]
            }
        }
    }
    Item {
        objectName: "GradeObjGroup"
        anchors.centerIn: parent
        width: 1; height: 1
    }
}
