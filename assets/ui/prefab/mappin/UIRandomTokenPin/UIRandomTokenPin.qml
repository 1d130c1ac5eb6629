import QtQuick
import kit

// An airdrop on a 2D map; the tip stands on the spot.
Item {
    property string script: "UIRandomTokenPin"
    property point pivot: Qt.point(0.5, 0)

    width: 112
    height: 140

    Picture {
        objectName: "Shadow"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
        width: 84
        height: 42
        source: "art/pins/shadow"
    }
    Picture { objectName: "Pin_Image"; anchors.fill: parent; source: "art/pins/random_token" }
    Panel { objectName: "Pin_Btn"; script: "UIEventReciever"; blocksPointer: true; anchors.fill: parent }
}
