import QtQuick
import kit

// A summoned monster on a 2D map, which turns round now and then; the tip stands on the spot.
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
    Picture { objectName: "Pin_Image"; anchors.fill: parent; source: "art/pins/mileage_monster" }
    TapArea { objectName: "Pin_Btn"; anchors.fill: parent }
}
