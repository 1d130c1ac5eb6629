import QtQuick
import kit3d

// A circle on the ground around a pin; code scales it to the kilometres that it stands for.
Sprite3D {
    objectName: "CircleImage"
    source: "art/pins/range_token"
    width: 1
    eulerRotation.x: -90
    sortingOrder: 0
}
