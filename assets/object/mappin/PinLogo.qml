import QtQuick
import kit3d

// A downloaded picture in the round window of a pin's frame, which is 0.75 of the pin across and as high above its
// tip. Until the picture comes, the pin's own art shows through.
Sprite3D {
    property real pinWidth: 64

    width: pinWidth * 0.75
    height: pinWidth * 0.75
    anchor: Qt.point(0.5, -0.5)
    billboard: true
    round: true
    sortingOrder: 4
}
