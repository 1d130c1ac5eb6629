import QtQuick
import QtQuick.Layouts
import kit

// Four thumbnails of a profile's video tab.
Item {
    property string script: "UIProfileVideoCell"

    height: 244

    RowLayout {
        anchors { fill: parent; bottomMargin: 4 }
        spacing: 4

        Repeater {
            model: 4
            TapArea {
                objectName: "Slot_" + index
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: Theme.fill
                clip: true

                Picture { objectName: "Thumb_Img"; anchors.fill: parent; fit: "cover" }
                Icon {
                    anchors { left: parent.left; bottom: parent.bottom; margins: 8 }
                    name: "play_arrow"
                    size: 36
                    color: Theme.white
                }
            }
        }
    }
}
