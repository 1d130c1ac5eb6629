import QtQuick
import kit

// A token spot on a 2D map: the range within which it can be collected, its shadow and its picture, whose foot stands
// on the spot.
Item {
    property string script: "UITokenPin"
    property point pivot: Qt.point(0.5, 0)

    width: 128
    height: 160

    Picture {
        objectName: "Circle_Img"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
        width: 512
        height: 512
        source: "art/pins/range_token"
    }
    Picture {
        objectName: "Shadow"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
        width: 96
        height: 48
        source: "art/pins/shadow"
    }
    Picture {
        objectName: "Token_Img"
        property point anchor: Qt.point(0.5, 0)
        width: 128
        height: 160
        source: "art/pins/token"
        fit: "cover"
    }
    Panel {
        objectName: "Pin_Btn"
        script: "UIEventReciever"
        blocksPointer: true
        property point anchor: Qt.point(0.5, 0)
        width: 128
        height: 160
    }
}
