import QtQuick
import kit

// The record button of the video-sharing pages, with its invitation above it until it has been pressed once.
Item {
    property string invitation: "챌린지 영상을 찍어 보세요!"
    // How far above the page's bottom the button and its invitation reach: a list under them leaves this room after its last line.
    readonly property real reach: anchors.bottomMargin + height + tooltip.anchors.bottomMargin + tooltip.height

    width: 128
    height: 128

    Rectangle {
        id: tooltip
        objectName: "obj_tooltip"
        anchors { right: parent.right; bottom: parent.top; bottomMargin: 8 }
        width: tip.implicitWidth + 2 * Theme.margin
        height: 64
        radius: 32
        color: Theme.white
        Caption { id: tip; anchors.centerIn: parent; text: invitation; dark: false }
    }
    TapArea {
        objectName: "cameraBtn"
        script: "BottomCameraBtn"
        anchors.fill: parent
        Rectangle { anchors.fill: parent; radius: 64; color: Theme.white }
        Rectangle { anchors.centerIn: parent; width: 104; height: 104; radius: 52; color: Theme.danger }
        Icon { anchors.centerIn: parent; name: "videocam"; size: 56; color: Theme.white }
    }
}
