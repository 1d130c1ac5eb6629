import QtQuick
import kit
import kit3d

// The map around the player with a pin of every kind that the sandbox places there.
Group {
    script: "MapPinShowcase"

    Canvas {
        sortingOrder: -1

        Rectangle { anchors.fill: parent; color: Theme.page }
        WorldView {}
        MapAttribution { anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gap } }
    }
    Camera3D { objectName: "MapCamera"; nearClip: 10; farClip: 5000 }
    SlippyMap { objectName: "Map"; script: "BoxCollider MapRequestDataController" }
    Group { objectName: "MapPins"; script: "MapPinPullManager MapObjectClickManager" }
}
