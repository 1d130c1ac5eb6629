import QtQuick
import kit
import kit3d

// The 3D side of the map, which lies behind the pages of the main scene. It rests until its camera is switched on.
Group {
    Canvas {
        sortingOrder: -1

        Rectangle { anchors.fill: parent; color: Theme.page }
        WorldView { smoothEdges: false }
    }
    Camera3D { objectName: "MapCamera"; visible: false; nearClip: 10; farClip: 5000 }
    SlippyMap {
        objectName: "Map"
        script: "BoxCollider"

        // The flat view's camera: straight above the centre, north up the screen (a template's z is mirrored).
        Group3D { objectName: "2DCamera_Dummy"; y: 800; eulerRotation.x: -90 }
    }
}
