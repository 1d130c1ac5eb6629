import QtQuick
import kit

// One frame of the import popup's strip.
Item {
    property string script: "UIMakeVideo_popupImportMediaListitem"
    property bool blocksPointer: true

    width: 40
    height: 120

    Rectangle { anchors.fill: parent; color: Theme.darkFill }
    Picture {
        objectName: "img_thumb"
        anchors.fill: parent
        fit: "cover"
    }
    Spinner { objectName: "img_loadProgressIcon"; anchors.centerIn: parent; size: 32; visible: false }
}
