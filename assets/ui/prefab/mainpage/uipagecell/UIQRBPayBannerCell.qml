import QtQuick
import kit

// One event banner of the pay and home pages' strips: a grey card with a spinner until its picture has come.
TapArea {
    script: "UIEventBannerCell"
    width: 656
    radius: Theme.cardRadius
    color: Theme.fill
    clip: true

    Spinner {
        objectName: "Banner_Loading"
        anchors.centerIn: parent
        visible: false
    }
    Picture {
        objectName: "Banner_Img"
        anchors.fill: parent
        fit: "cover"
        radius: Theme.cardRadius
        scale: parent.pressed ? 0.98 : 1
    }
}
