import QtQuick
import QtQuick.Layouts
import kit

// Four thumbnails of a profile's video tab; the first row of an empty tab says that it is empty.
Item {
    property string script: "UIProfileVideoCell"

    height: 244

    EmptyState {
        objectName: "Empty_State"
        anchors { top: parent.top; topMargin: Theme.margin * 2; horizontalCenter: parent.horizontalCenter }
        art: "video"
        text: "아직 영상이 없어요"
        visible: false
    }
    Row {
        anchors { fill: parent; bottomMargin: 4 }
        spacing: 4

        Repeater {
            model: 4
            GridTile {
                objectName: "Slot_" + index
                color: Theme.fill
                clip: true

                Picture { objectName: "Thumb_Img"; anchors.fill: parent; fit: "cover" }
                Icon {
                    anchors { left: parent.left; bottom: parent.bottom; margins: 8 }
                    name: "play_arrow"
                    size: 36
                    overPicture: true
                }
            }
        }
    }
}
