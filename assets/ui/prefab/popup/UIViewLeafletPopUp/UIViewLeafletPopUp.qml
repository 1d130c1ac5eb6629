import QtQuick
import QtQuick.Layouts
import kit
import "../../leaflet"

// One leaflet of the map: its video in the middle, the earn bar below. A tap on the video closes it, or earns a
// leaflet of the earning kind.
Popup {
    script: "UIViewLeafletPopUp"
    dark: true

    Rectangle { objectName: "sprite_bg"; anchors.fill: parent; color: Theme.black; opacity: 0 }

    Item {
        objectName: "Content"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: 136 }
        height: 940
        clip: true

        Rectangle { objectName: "VideoImgBG"; anchors.fill: parent; radius: Theme.cardRadius; color: Theme.darkCard }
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
