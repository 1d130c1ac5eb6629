import QtQuick
import kit

// A tab of the older pages' tab rows, with the background that its tab group flashes as it is chosen.
Tab {
    Picture {
        objectName: "TabBG"
        anchors { fill: parent; margins: 8 }
        source: "art/brand/band"
        fit: "stretch"
        radius: 18
        tint: Theme.alpha(Theme.brand, 0)
    }
}
