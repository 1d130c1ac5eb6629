import QtQuick
import QtQuick.Layouts
import kit

// A row of four video thumbnails. The play mark, the views and the public mark show only on the member pages.
Item {
    property string script: "UIThreeVideoListCell"
    height: 288

    component Slot: GridTile {
        // The code sets it when the thumbnail could not be had: the slot is then an empty white picture.
        property bool failed: false

        radius: 16
        color: Theme.fill
        clip: true

        Icon { anchors.centerIn: parent; name: "movie"; size: 48; color: Theme.faintInk }
        Rectangle { anchors.fill: parent; radius: 16; color: Theme.white; visible: parent.failed }
        Picture {
            objectName: "Thumb_Img"
            script: "UrlPicture"
            anchors.fill: parent
            fit: "cover"
            radius: 16
            scale: parent.pressed ? 0.97 : 1
        }
        Icon {
            objectName: "PlayState_Icon"
            anchors { left: parent.left; bottom: parent.bottom; margins: 8 }
            name: "play_arrow"
            size: 32
            overPicture: true
        }
        Caption {
            objectName: "Count_Text"
            anchors { left: parent.left; bottom: parent.bottom; leftMargin: 40; bottomMargin: 10 }
            overPicture: true
            bold: true
        }
        Icon {
            objectName: "PublicState_Icon"
            anchors { right: parent.right; top: parent.top; margins: 8 }
            name: "public"
            size: 28
            overPicture: true
        }
    }

    Row {
        anchors { fill: parent; bottomMargin: 8 }
        spacing: 8

        Slot { objectName: "Video_1" }
        Slot { objectName: "Video_2" }
        Slot { objectName: "Video_3" }
        Slot { objectName: "Video_4" }
    }
}
