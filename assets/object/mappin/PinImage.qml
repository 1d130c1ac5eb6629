import QtQuick
import kit3d

// A pin's picture: it stands on the spot and faces the camera. Only its round head takes the taps, so that a tap beside
// the narrow tip reaches the pin behind.
Sprite3D {
    objectName: "PinImage"
    script: "BoxCollider"
    colliderLayer: "MapObject"
    colliderSize: Qt.vector3d(width * 0.94, width * 0.94, 1)
    colliderCenter: Qt.vector3d(0, width * 0.75, 0)
    width: 64
    anchor: Qt.point(0.5, 0)
    billboard: true
    sortingOrder: 3
}
