import QtQuick
import QtQuick.Layouts
import kit

// One video of a my-page grid: its picture, the new mark, the views, public or private, and the upload reward.
Panel {
    id: cell

    script: "UIMyPageThumbnailListItem"
    blocksPointer: true
    width: 238
    height: 318
    color: Theme.darkCard

    Thumbnail { objectName: "img_loader"; anchors.fill: parent }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 72
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.clear }
            GradientStop { position: 1; color: Theme.alpha(Theme.black, 0.6) }
        }
    }
    Badge { objectName: "img_newIcon"; anchors { left: parent.left; top: parent.top; margins: 10 } text: "NEW"; solid: true }
    Icon {
        objectName: "img_publicIcon"
        anchors { right: parent.right; top: parent.top; margins: 10 }
        name: "public"
        size: 32
        color: Theme.white
        style: Text.Outline
        styleColor: Theme.alpha(Theme.black, 0.4)
    }
    RowLayout {
        anchors { left: parent.left; bottom: parent.bottom; margins: 10 }
        spacing: 4
        Icon { objectName: "img_playIcon"; name: "play_arrow"; size: 30; color: Theme.white }
        Caption { objectName: "label_playCnt"; color: Theme.white; lines: 1 }
    }
    // The upload reward, above the views so that it never covers them.
    Item {
        anchors { right: parent.right; bottom: parent.bottom; margins: 8; bottomMargin: 56 }
        width: 120
        height: 80

        Rectangle {
            objectName: "obj_waitImg"
            anchors.fill: parent
            radius: 20
            color: Theme.alpha(Theme.black, 0.55)
            Caption { anchors.centerIn: parent; width: parent.width - 12; text: "보상 심사중"; color: Theme.white; centered: true; size: Theme.captionSize }
        }
        Rectangle {
            objectName: "obj_receiveImg"
            anchors.fill: parent
            radius: 20
            color: Theme.good
            Caption { anchors.centerIn: parent; text: "받음"; color: Theme.white; bold: true }
        }
        Rectangle {
            objectName: "obj_noRewardImg"
            anchors.fill: parent
            radius: 20
            color: Theme.alpha(Theme.black, 0.55)
            Caption { anchors.centerIn: parent; width: parent.width - 12; text: "보상 없음"; color: Theme.white; centered: true; size: Theme.captionSize }
        }
        Rectangle {
            objectName: "obj_rewardImg"
            anchors.fill: parent
            radius: 20
            color: Theme.points
            TapArea {
                objectName: "btn_reward"
                anchors.fill: parent
                opacity: interactable ? 1 : Theme.disabledOpacity
                Caption {
                    objectName: "label_rewardBtn"
                    anchors.centerIn: parent
                    width: parent.width - 8
                    color: Theme.ink
                    bold: true
                    centered: true
                    size: Theme.captionSize
                }
            }
        }
    }
}
