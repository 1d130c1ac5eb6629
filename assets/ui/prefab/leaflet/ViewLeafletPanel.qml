import QtQuick
import QtQuick.Layouts
import kit

// The older leaflet viewer, a panel over the current view: the leaflet's picture or video on a card with its earn bar.
// A tap outside the card closes it; on an event leaflet's card it earns.
Canvas {
    script: "ViewLeafletUGUI"
    property bool dark: true
    sortingOrder: 10

    // It takes every tap, so that nothing under the panel is pressed while it is shown.
    Panel { objectName: "sprite_bg"; anchors.fill: parent; color: Theme.black; opacity: 0; blocksPointer: true }
    Item { objectName: "videoPlayer"; property string script: "MediaPlayer" }

    Item {
        objectName: "LeafletCard"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
        height: 1240

        Item {
            id: frame
            objectName: "LeafletFrame"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 900

            Rectangle { objectName: "texture_videoImgBG"; anchors.fill: parent; radius: Theme.cardRadius; color: Theme.darkCard }
            Picture {
                objectName: "texture_videoImg"
            property bool b_touchEnabled: false
            property var aniXCurve: [[0, 1], [0.2, 1.06], [0.45, 0.97], [0.7, 1.01], [1, 1]]
            property var aniYCurve: [[0, 1], [0.2, 0.96], [0.45, 1.03], [0.7, 0.99], [1, 1]]
                script: "MediaDisplay QuarnoElasticScaleUGUI"
                anchors.fill: parent
                fit: "contain"
                radius: Theme.cardRadius
            }
            Spinner { objectName: "sprite_videoProgressBar"; anchors.centerIn: parent; size: 96; selfTurning: false }
        }
        ViewLeafletBottomAdver {
            objectName: "bottomAdver"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        }
    }
    IconButton {
        objectName: "btn_close"
        icon: "close"
        anchors { top: parent.top; right: parent.right; margins: Theme.margin; topMargin: 56 }
    }
    Item {
        objectName: "perfectCleanEffect"
        anchors.fill: parent

        LeafletCelebration { objectName: "PerfectClean_Confetti"; anchors.fill: parent }
        LeafletCelebration { objectName: "PerfectClean_Stars"; anchors.fill: parent; art: "art/particles/star"; count: 7 }
    }
}
