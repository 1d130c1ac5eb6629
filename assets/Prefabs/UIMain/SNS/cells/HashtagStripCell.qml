import QtQuick
import kit

// One video of a popular tag's strip.
Panel {
    script: "UIHashtagPageSubListItem"
    blocksPointer: true
    width: 176
    height: 256
    radius: 16
    color: Theme.darkFill

    Thumbnail { objectName: "imgLoader"; anchors.fill: parent; radius: 16 }
}
