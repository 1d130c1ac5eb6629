import QtQuick
import QtQuick.Layouts
import kit
import "../../leaflet"

// One leaflet of the map: its video in the middle, the earn bar below. A tap on the video closes it, or earns a
// leaflet of the earning kind.
Popup {
    script: "UIViewLeafletPopUp"
    dark: true
    visibleCommonBG: false

    Rectangle { objectName: "sprite_bg"; anchors.fill: parent; color: Theme.black; opacity: 0 }

    Item {
        objectName: "Content"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: 136 }
        height: 940
        clip: true

        Rectangle { id: frame; objectName: "VideoImgBG"; anchors.fill: parent; radius: Theme.cardRadius; color: Theme.darkCard }
        Picture {
            objectName: "MediaDisp"
            script: "MediaDisplay"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            height: parent.height
            fit: "contain"
            radius: Theme.cardRadius
        }
        Picture {
            objectName: "VideoImgTexture"
            property bool b_touchEnabled: false
            property var aniXCurve: [[0, 1], [0.2, 1.06], [0.45, 0.97], [0.7, 1.01], [1, 1]]
            property var aniYCurve: [[0, 1], [0.2, 0.96], [0.45, 1.03], [0.7, 0.99], [1, 1]]
            script: "QuarnoElasticScaleUGUI"
            anchors.fill: parent
            fit: "contain"
            radius: Theme.cardRadius
        }
        Spinner { objectName: "VideoProgressBar"; anchors.centerIn: parent; size: 96; selfTurning: false; backed: true }
        TapArea { objectName: "Collision_Img"; anchors.fill: parent }
        // Inside the frame and with it, so that it never reads into the page behind the popup, and at its foot, clear
        // of the title that a video carries at its top.
        Rectangle {
            visible: frame.visible
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: Theme.gap }
            width: hint.implicitWidth + 48
            height: 56
            radius: 28
            color: Theme.glass

            Caption { id: hint; anchors.centerIn: parent; text: "영상을 누르면 닫혀요"; color: Theme.darkInk; lines: 1 }
        }
    }
    Item {
        objectName: "perfectCleanEffect"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 136 }
        height: 940

        LeafletCelebration { objectName: "PerfectClean_Confetti"; anchors.fill: parent }
        LeafletCelebration { objectName: "PerfectClean_Sparks"; anchors.fill: parent; art: "art/particles/spark"; count: 7 }
    }
    ViewLeafletBottomAdver {
        objectName: "bottomAdver"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 48 }
    }
}
