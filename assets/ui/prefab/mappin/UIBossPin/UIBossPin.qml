import QtQuick
import kit

// A boss spot on a 2D map: its range, its shadow and the pin, whose tip stands on the spot.
Item {
    property string script: "UIBossPin"
    property point pivot: Qt.point(0.5, 0)

    width: 128
    height: 160

    Picture {
        objectName: "Circle_Img"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
        width: 512
        height: 512
        source: "art/pins/range_boss"
    }
    Picture {
        objectName: "Shadow"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
        width: 96
        height: 48
        source: "art/pins/shadow"
    }
    Picture { objectName: "Pin_Image"; anchors.fill: parent; source: "art/pins/boss" }
    Panel { objectName: "Pin_Btn"; script: "UIEventReciever"; blocksPointer: true; anchors.fill: parent }
}
