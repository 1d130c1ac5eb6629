import QtQuick
import kit

// A monster on a 2D map, its reward's chip at its foot; the tip stands on the spot.
Item {
    property string script: "UIMonsterPin"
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
    Picture {
        objectName: "Pin_Image"
        property point anchor: Qt.point(0.5, 0)
        width: 128
        height: 160
        source: "art/pins/event_monster"
    }
    Picture { objectName: "Chip_Img"; anchors.right: parent.right; anchors.top: parent.top; width: 56; height: 56 }
    Panel { objectName: "Pin_Btn"; script: "UIEventReciever"; blocksPointer: true; anchors.fill: parent }
}
