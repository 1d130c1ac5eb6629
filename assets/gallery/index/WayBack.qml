import QtQuick
import kit

// Floats over an open entry.
Canvas {
    sortingOrder: 1000000

    IconButton {
        objectName: "Index_Btn"
        anchors { left: parent.left; bottom: parent.bottom; margins: 8 }
        icon: "apps"
        fill: Theme.glass
        ink: Theme.white
    }
}
