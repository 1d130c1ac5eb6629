import QtQuick
import kit
import "../../ui/prefab/fullvideo"

// The leaflet banner over a dark screen, as it stands under a video.
Canvas {
    property bool dark: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.brandDeep }
            GradientStop { position: 1; color: Theme.darkPage }
        }
    }
    Picture { source: "art/scenes/town"; anchors.fill: parent; fit: "cover"; opacity: 0.5 }
    FullVideoBottomBanner {
        objectName: "BottomBanner"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16; bottomMargin: 32 }
    }
    LeafletCoinBurst {
        objectName: "Particle"
        z: 3
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 200 }
    }
}
