import QtQuick
import QtQuick.Layouts
import kit

TapArea {
    script: "UIEventsCell"
    height: 400
    radius: Theme.cardRadius
    color: pressed ? Theme.fill : Theme.card

    Panel {
        id: ground
        width: parent.width
        height: 280
        radius: Theme.cardRadius
        color: Theme.line

        // Seen while the banner has no picture, which would otherwise leave an empty box.
        Icon { anchors.centerIn: parent; name: "image"; size: 72; color: Theme.faintInk }
        Picture { objectName: "Banner_Img"; anchors.fill: parent; fit: "cover"; radius: Theme.cardRadius }
    }
    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: ground.bottom; margins: 28; topMargin: 18 }
        spacing: 2

        Heading { objectName: "EventName_Text"; lines: 1 }
        Caption { objectName: "Duration_Text"; lines: 1 }
    }
}
