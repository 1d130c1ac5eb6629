import QtQuick
import QtQuick.Layouts
import kit

// The preview of the combined clip.
Panel {
    script: "UIMakeVideo_PanelBase"
    blocksPointer: true
    color: Theme.darkPage

    RowLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        spacing: Theme.gap
        IconButton { objectName: "btn_prev"; icon: "arrow_back"; fill: Theme.glass }
        Title { text: "미리 보기"; Layout.fillWidth: true; lines: 1 }
        IconButton { objectName: "btn_next"; icon: "arrow_forward"; fill: Theme.glass }
    }
}
