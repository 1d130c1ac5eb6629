import QtQuick
import kit
import "../../ui/prefab/barscene"

// The small header of the member's figures, as a screen would carry it.
Canvas {
    Rectangle { anchors.fill: parent; color: Theme.page }
    UIDefaultMyInfoTopBar { anchors { left: parent.left; right: parent.right; top: parent.top } }
}
