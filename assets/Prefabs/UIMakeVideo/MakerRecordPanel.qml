import QtQuick
import QtQuick.Layouts
import kit

// The record panel over the camera picture: close and sound at the top, the camera's tools at the right, the time bar
// above the speeds, and the capture button with its mode strip at the foot.
Item {
    id: panel

    property string script: "UIMakeVideo_recordVideo"
    property bool b_recordMicrophone: true

    // A round tool at the right, with its name below.
    component Tool: ColumnLayout {
        property alias name: button.objectName
        property alias icon: button.icon
        property string label

        spacing: 4
        IconButton { id: button; fill: Theme.glass; Layout.alignment: Qt.AlignHCenter }
        Caption { text: parent.label; color: Theme.white; Layout.alignment: Qt.AlignHCenter }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 280
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.glass }
            GradientStop { position: 1; color: Theme.clear }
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
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 64 }
        width: sound.implicitWidth + 2 * Theme.margin
        height: 72
        radius: height / 2
        color: Theme.glass
        TapArea {
            id: soundTap
            objectName: "btn_selectSnd"
            anchors.fill: parent
            RowLayout {
                id: sound
                anchors.centerIn: parent
                spacing: 8
                Icon { name: "music_note"; color: Theme.white; size: 36 }
                Label { text: "사운드 추가"; color: Theme.white; size: Theme.secondarySize; bold: true; lines: 1 }
            }
        }
    }

    ColumnLayout {
        objectName: "obj_topRightBtns"
        anchors { right: parent.right; top: parent.top; margins: Theme.gap; topMargin: 56 }
        spacing: Theme.gap
        Tool { name: "btn_switchCamera"; icon: "flip_camera_ios"; label: "전환" }
        Tool { name: "btn_recordSpeed"; icon: "speed"; label: "속도" }
        Tool { name: "btn_cameraEffect"; icon: "auto_awesome"; label: "필터" }
        Tool { name: "btn_sticker"; icon: "emoji_emotions"; label: "스티커" }
    }

    Label {
        objectName: "label_postprocessModeTitle"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -160 }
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

    Tool {
        name: "btn_myAlbum"
        icon: "photo_library"
        label: "앨범"
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: Theme.margin * 2; bottomMargin: 200 }
    }
}
