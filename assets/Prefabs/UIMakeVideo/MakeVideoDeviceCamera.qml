import QtQuick
import kit

// A camera preview with flash, focus on a tap, and the switch between front and back cameras.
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
        Column {
            anchors { top: parent.top; right: parent.right; margins: Theme.margin }
            spacing: Theme.gap
            IconButton { objectName: "btn_switchCamera"; icon: "flip_camera_ios"; fill: Theme.glass; ink: Theme.white; blocksPointer: true }
            IconButton { objectName: "btn_flash"; icon: "flash_auto"; fill: Theme.glass; ink: Theme.white; blocksPointer: true }
        }
    }
}
