import QtQuick
import kit

// One event banner of the pay and home pages' strips.
TapArea {
    script: "UIEventBannerCell"
    width: 656
    radius: Theme.cardRadius
    clip: true

    Picture {
        objectName: "Banner_Img"
        anchors.fill: parent
        fit: "cover"
        radius: Theme.cardRadius
        placeholder: "art/banners/hunt"
        scale: parent.pressed ? 0.98 : 1
    }
}
