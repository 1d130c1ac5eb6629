import QtQuick
import kit3d

// What every map pin stands on: its shadow. Each pin adds its picture as a PinImage, whose children hide with it.
Group3D {
    property real pinWidth: 64

    Sprite3D {
        objectName: "Shadow"
        source: "art/pins/shadow"
        width: pinWidth * 0.7
        eulerRotation.x: -90
        sortingOrder: 1
    }
}
