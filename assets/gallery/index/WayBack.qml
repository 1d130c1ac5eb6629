import QtQuick
import kit

// Floats over an open entry.
Canvas {
    sortingOrder: 1000000

    IconButton {
        objectName: "Index_Btn"
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 80; top: parent.top; topMargin: 12 }
        icon: "apps"
        fill: Theme.glass
        ink: Theme.white
    }
}
