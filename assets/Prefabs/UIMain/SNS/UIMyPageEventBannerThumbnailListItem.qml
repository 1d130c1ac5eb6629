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

    Thumbnail { objectName: "img_loader"; anchors.fill: parent }
    Icon { objectName: "img_playIcon"; visible: false; name: "play_arrow"; size: 30; color: Theme.white }
    Icon { objectName: "img_publicIcon"; visible: false; name: "public"; size: 30; color: Theme.white }
    Caption { objectName: "label_playCnt"; visible: false }
    Badge {
        anchors { left: parent.left; bottom: parent.bottom; margins: 10 }
        text: "이벤트"
        solid: true
    }
}
