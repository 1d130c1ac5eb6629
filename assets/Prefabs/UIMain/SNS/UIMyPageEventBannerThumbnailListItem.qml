import QtQuick
import kit

// One event banner of my page's event tab.
Panel {
    script: "UIMyPageEventBannerThumbnailListItem"
    blocksPointer: true
    width: 238
    height: 318
    color: Theme.darkCard

    // A banner is wide and carries its own words: it shows whole inside the tile, not cut to it.
    Thumbnail {
        objectName: "img_loader"
        anchors.fill: parent
        color: Theme.clear
        sizeOption: Thumbnail.SizeUpInside
    }
    Icon { objectName: "img_playIcon"; visible: false; name: "play_arrow"; size: 30; color: Theme.white }
    Icon { objectName: "img_publicIcon"; visible: false; name: "public"; size: 30; color: Theme.white }
    Caption { objectName: "label_playCnt"; visible: false }
}
