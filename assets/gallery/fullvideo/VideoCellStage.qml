import QtQuick
import QtQuick.Layouts
import kit
import "../../ui/prefab/fullvideo"

// Two cells of a cached video list side by side: one whose thumbnail has come, one still waiting for it.
Canvas {
    property bool dark: true

    Rectangle { anchors.fill: parent; color: Theme.darkPage }
    RowLayout {
        anchors { left: parent.left; top: parent.top; margins: Theme.margin }
        spacing: 16
        UIVideoCell { objectName: "Loaded_Cell" }
        UIVideoCell { objectName: "Waiting_Cell" }
    }
}
