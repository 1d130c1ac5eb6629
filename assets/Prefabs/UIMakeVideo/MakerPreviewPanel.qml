import QtQuick
import QtQuick.Layouts
import kit
import "../../ui/prefab/video"

// The preview of the clip about to go up: it plays in a loop, the background sound beside it, with the volumes and
// the tools still to come at the right, and back and on at the top.
Panel {
    script: "UIMakeVideo_viewRecordPanel"
    blocksPointer: true
    dark: true
    color: Theme.black

    // A round tool at the right, with its name below.
    component Tool: ColumnLayout {
        property alias name: button.objectName
        property alias icon: button.icon
        property string label

        spacing: 4
        IconButton { id: button; fill: Theme.glass; Layout.alignment: Qt.AlignHCenter }
        Caption { text: parent.label; overPicture: true; Layout.alignment: Qt.AlignHCenter }
    }

    UIVideoPlayer { objectName: "uiVideoPlayer"; anchors.fill: parent }

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 240
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.glass }
            GradientStop { position: 1; color: Theme.clear }
        }
    }
    // Behind the tools down the right, so that their names read over a bright picture.
    Rectangle {
        anchors { right: parent.right; top: parent.top; bottom: parent.verticalCenter; bottomMargin: -160 }
        width: 200
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.clear }
            GradientStop { position: 1; color: Theme.glass }
        }
    }

    RowLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap; topMargin: 56 }
        spacing: Theme.gap
        IconButton { objectName: "btn_prev"; icon: "arrow_back"; fill: Theme.glass }
        // The record panel's sound button stands here while the preview shows.
        Item { Layout.fillWidth: true; Layout.preferredHeight: Theme.touchSize }
        PrimaryButton { objectName: "btn_next"; text: "다음"; small: true; iconAfter: true; icon: "chevron_right" }
    }

    ColumnLayout {
        anchors { right: parent.right; top: parent.top; margins: Theme.gap; topMargin: 200 }
        spacing: Theme.gap
        Tool { name: "btn_adjestVolume"; icon: "tune"; label: "볼륨" }
        Tool { name: "btn_cameraEffect"; icon: "auto_awesome"; label: "효과" }
        Tool { name: "btn_sticker"; icon: "emoji_emotions"; label: "스티커" }
        Tool { name: "btn_selectCover"; icon: "photo_library"; label: "커버" }
    }

    Picture {
        objectName: "ani_challengeMark"
        script: "AnimationGif"
        visible: false
        property var a_aniSpriate: ["art/video_maker/challenge_mark/0", "art/video_maker/challenge_mark/1",
                                    "art/video_maker/challenge_mark/2"]
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 160 }
        width: 128
        height: 128
    }

    Label {
        objectName: "label_playInfo"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        color: Theme.white
        size: Theme.captionSize
        lines: 2
    }
}
