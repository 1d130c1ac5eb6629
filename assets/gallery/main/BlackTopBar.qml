import QtQuick
import kit
import "../../ui/prefab/barscene"

// The video header on a dark canvas of its own.
Canvas {
    Rectangle { anchors.fill: parent; color: Theme.black }
    BlackTopBar {}
}
