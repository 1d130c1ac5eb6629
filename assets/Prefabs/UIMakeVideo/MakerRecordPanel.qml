import QtQuick
import QtQuick.Layouts
import kit

// The record panel over the camera picture: close and sound at the top, the camera's tools at the right, the time bar
// above the speeds, and the capture button with its mode strip at the foot.
Item {
    id: panel

    property string script: "UIMakeVideo_recordVideo"
    property bool b_recordMicrophone: true

    // A round tool with its name below; the whole of it is the button.
    component Tool: TapArea {
        id: tool

        property string icon
        property string label

        implicitWidth: 112
        implicitHeight: 124
        Rectangle {
            id: disc
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            width: Theme.touchSize
            height: Theme.touchSize
            radius: width / 2
            color: tool.pressed ? Theme.alpha(Theme.black, 0.6) : Theme.glass
            Icon { anchors.centerIn: parent; name: tool.icon; color: Theme.white }
        }
        Caption {
            anchors { horizontalCenter: parent.horizontalCenter; top: disc.bottom; topMargin: 4 }
            text: tool.label
            color: Theme.white
            style: Text.Outline
            styleColor: Theme.glass
        }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 280
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.glass }
            GradientStop { position: 1; color: Theme.clear }
        }
    }
    // Behind the tools down the right, so that their names read over a bright picture.
    Rectangle {
        anchors { right: parent.right; top: parent.top; bottom: parent.verticalCenter }
        width: 200
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.clear }
            GradientStop { position: 1; color: Theme.glass }
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 480
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.clear }
            GradientStop { position: 1; color: Theme.glass }
        }
    }

    UIMakeVideoTimeBar {
        objectName: "recordTimeControl"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap; topMargin: Theme.gap }
    }

    IconButton {
        objectName: "btn_close"
        anchors { left: parent.left; top: parent.top; margins: Theme.gap; topMargin: 56 }
        icon: "close"
        fill: Theme.glass
    }
    TapArea {
        id: soundTap
        objectName: "btn_selectSnd"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 64 }
        width: sound.implicitWidth + 2 * Theme.margin
        height: 72
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: soundTap.pressed ? Theme.alpha(Theme.black, 0.6) : Theme.glass
        }
        RowLayout {
            id: sound
            anchors.centerIn: parent
            spacing: 8
            Icon { name: "music_note"; color: Theme.white; size: 36 }
            Label { text: "사운드 추가"; color: Theme.white; size: Theme.secondarySize; bold: true; lines: 1 }
        }
    }

    ColumnLayout {
        objectName: "obj_topRightBtns"
        anchors { right: parent.right; top: parent.top; margins: Theme.gap; topMargin: 56 }
        spacing: Theme.gap
        Tool { objectName: "btn_switchCamera"; icon: "flip_camera_ios"; label: "전환" }
        Tool { objectName: "btn_recordSpeed"; icon: "speed"; label: "속도" }
        Tool { objectName: "btn_cameraEffect"; icon: "auto_awesome"; label: "필터" }
        Tool { objectName: "btn_sticker"; icon: "emoji_emotions"; label: "스티커" }
    }

    Label {
        objectName: "label_postprocessModeTitle"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -160 }
        // Clear of the tools down the right, and readable over a bright picture.
        width: parent.width - 2 * (Theme.margin + Theme.touchSize + Theme.gap)
        centered: true
        Outline { color: Theme.alpha(Theme.black, 0.35) }
        color: Theme.white
        size: Theme.titleSize
        bold: true
        opacity: 0
    }

    UIMakeVideoSpeedSelector {
        objectName: "recordSpeedUI"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: capture.top; bottomMargin: Theme.margin }
    }

    UIMakeVideoCaptureButton {
        id: capture
        objectName: "recoredControlUI"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: Theme.margin }
    }

    // Beside the capture button, left of where the delete button comes once a segment is in.
    Tool {
        objectName: "btn_myAlbum"
        icon: "photo_library"
        label: "앨범"
        anchors { left: parent.left; leftMargin: Theme.gap; top: capture.top; topMargin: 36 }
    }
}
