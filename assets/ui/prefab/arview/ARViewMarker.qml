import QtQuick
import kit

// A tap marker: the ring "MovingMarker" shrinks over the hit time onto the guide rings; a press on "AimButton"
// is graded by the time left.
Item {
    property string script: "ARViewMarker"

    anchors.centerIn: parent
    anchors.verticalCenterOffset: -240
    width: 280
    height: 280

    Picture {
        objectName: "GoodLine"
        anchors.centerIn: parent
        width: parent.width; height: parent.height
        source: "art/particles/ring"
        tint: Theme.good
        opacity: 0.7
    }
    Picture {
        objectName: "Perfectline"
        anchors.centerIn: parent
        width: parent.width; height: parent.height
        source: "art/particles/ring"
        tint: Theme.points
    }
    Rectangle {
        anchors.centerIn: parent
        width: 64; height: 64; radius: 32
        color: Theme.brand
        border { color: Theme.white; width: 6 }
    }
    Picture {
        objectName: "MovingMarker"
        anchors.centerIn: parent
        width: parent.width; height: parent.height
        source: "art/particles/ring"
        tint: Theme.white
    }
    Panel {
        objectName: "AimButton"
        script: "UIEventReciever"
        blocksPointer: true
        anchors.fill: parent
    }
}
