import QtQuick
import kit

// An event banner in a list whose rows are 310 high.
Item {
    property string script: "UIEventBannerCell"
    height: 310

    TapArea {
        objectName: "Banner_Btn"
        anchors { fill: parent; bottomMargin: 30 }
        radius: Theme.cardRadius
        color: Theme.line
        clip: true

        // Seen while the banner has no picture, which would otherwise leave an empty box.
        Icon { anchors.centerIn: parent; name: "image"; size: 72; color: Theme.faintInk }
        Picture {
            objectName: "Banner_Img"
            anchors.fill: parent
            fit: "cover"
            radius: Theme.cardRadius
            scale: parent.pressed ? 0.98 : 1
        }
    }
}
