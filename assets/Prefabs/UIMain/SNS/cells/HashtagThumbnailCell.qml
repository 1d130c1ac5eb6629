import QtQuick
import kit

// One video of a hashtag's grid.
Panel {
    script: "UIHashtagThumbnailPageListItem"
    blocksPointer: true
    width: 216
    height: 288
    radius: 12
    color: Theme.darkFill

    Thumbnail { objectName: "imgLoader"; anchors.fill: parent; radius: 12 }
}
