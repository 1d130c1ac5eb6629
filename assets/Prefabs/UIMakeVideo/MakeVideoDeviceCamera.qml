import QtQuick
import kit

// A camera preview with flash, focus on a tap, the switch between front and back cameras, a shutter that keeps the
// picture as it is, and a close button that takes the preview away.
Canvas {
    sortingOrder: 5

    Rectangle { anchors.fill: parent; color: Theme.black }
    Item {
        objectName: "DeviceCamera"
        property string script: "UIMakeVideo_deviceCamera"
        property bool blocksPointer: true
        anchors.fill: parent

        Picture {
            objectName: "img_cameraTexture"
            anchors.centerIn: parent
            width: parent.width
            height: parent.width * 16 / 9
            fit: "stretch"
        }
        Icon {
            objectName: "img_focusIcon"
            name: "center_focus_weak"
            size: 120
            color: Theme.points
        }
        IconButton {
            objectName: "btn_close"
            anchors { left: parent.left; top: parent.top; margins: Theme.margin }
            icon: "close"
            fill: Theme.glass
            ink: Theme.white
            blocksPointer: true
        }
        Column {
            anchors { top: parent.top; right: parent.right; margins: Theme.margin }
            spacing: Theme.gap
            IconButton { objectName: "btn_switchCamera"; icon: "flip_camera_ios"; fill: Theme.glass; ink: Theme.white; blocksPointer: true }
            IconButton { objectName: "btn_flash"; icon: "flash_auto"; fill: Theme.glass; ink: Theme.white; blocksPointer: true }
        }

        // The last picture taken, beside the shutter.
        Picture {
            objectName: "img_photo"
            anchors { left: parent.left; leftMargin: Theme.margin * 2; verticalCenter: shutter.verticalCenter }
            width: 112
            height: 112
            radius: 24
            fit: "cover"
            visible: false
        }
        TapArea {
            id: shutter
            objectName: "btn_capture"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 96 }
            width: 152
            height: 152
            radius: width / 2

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.glass
                border { width: 8; color: Theme.white }
            }
            Rectangle {
                anchors { fill: parent; margins: 20 }
                radius: width / 2
                color: shutter.pressed ? Theme.line : Theme.white
            }
        }
    }
}
