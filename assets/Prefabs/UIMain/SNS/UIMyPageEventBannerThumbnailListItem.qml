import QtQuick
import QtQuick.Layouts
import kit

// One event banner of my page's event tab.
Panel {
    script: "UIMyPageEventBannerThumbnailListItem"
    blocksPointer: true
    width: 238
    height: 318
    color: Theme.darkCard

    // A banner is wide and carries its own words: it shows whole above the title, not cut to the tile.
    Thumbnail {
        objectName: "img_loader"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: parent.height - 150
        color: Theme.clear
        sizeOption: Thumbnail.SizeUpInside
    }
    Icon { objectName: "img_playIcon"; visible: false; name: "play_arrow"; size: 30; color: Theme.white }
    Icon { objectName: "img_publicIcon"; visible: false; name: "public"; size: 30; color: Theme.white }
    Caption { objectName: "label_playCnt"; visible: false }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 150
        color: Theme.alpha(Theme.black, 0.72)
    }
    ColumnLayout {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        spacing: 6
        Badge { text: "이벤트"; solid: true }
        Caption { objectName: "label_title"; color: Theme.white; bold: true; lines: 2; Layout.fillWidth: true }
    }
}
