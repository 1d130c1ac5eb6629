import QtQuick
import QtQuick.Layouts
import kit

// The voice's and the background sound's volumes.
Item {
    property string script: "UIMakeVideo_popupBase"
    property real f_bgAlpha: 0.95
    property bool blocksPointer: true

    Rectangle { objectName: "bg"; anchors.fill: parent; color: Theme.scrim }
    Card {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            Title { text: "볼륨"; Layout.fillWidth: true; lines: 1 }
            IconButton { objectName: "btn_exit"; icon: "close" }
        }
    }
}
