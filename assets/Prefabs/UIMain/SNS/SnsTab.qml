import QtQuick
import kit

// A tab of the older pages' tab rows, with the background that its tab group flashes as it is chosen, and a press
// that wobbles it while it is not the chosen one.
Tab {
    property string script: "QuarnoButtonScaleUGUI"
    property real f_pressScale: 0.94

    Picture {
        objectName: "TabBG"
        anchors { fill: parent; margins: 8 }
        source: "art/brand/band"
        fit: "stretch"
        radius: 18
        tint: Theme.alpha(Theme.brand, 0)
    }
}
