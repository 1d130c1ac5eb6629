import QtQuick
import kit
import kit3d

// A name that hangs below a pin's tip.
Text3D {
    size: 14
    anchor: Qt.point(0.5, 1.3)
    color: Theme.ink
    sortingOrder: 5
}
