import QtQuick
import kit

Popup {
    id: background

    script: "UICommonBG"
    immediateDestroy: false

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: background.entrance
    }
}
