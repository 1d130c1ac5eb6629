import QtQuick
import kit3d

// A pin's picture: it stands on the spot, faces the camera and takes the taps.
Sprite3D {
    objectName: "PinImage"
    script: "BoxCollider"
    colliderLayer: "MapObject"
    width: 64
    anchor: Qt.point(0.5, 0)
    billboard: true
    sortingOrder: 3
}
