import QtQuick
import kit

// One event banner of the hashtag page.
Panel {
    script: "UIHashtagBannerListItem"
    blocksPointer: true
    width: 656
    height: 240
    radius: Theme.cardRadius
    color: Theme.darkFill

    Thumbnail { objectName: "imgLoader"; anchors.fill: parent; radius: Theme.cardRadius }
}
