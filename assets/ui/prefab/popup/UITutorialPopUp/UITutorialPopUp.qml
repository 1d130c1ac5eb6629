import QtQuick
import kit

// Taps go through the pictures; the last one closes it.
Popup {
    script: "UITutorialPopUp"

    Picture {
        objectName: "Tutorial_Img"
        script: "Button"
        property bool blocksPointer: true
        anchors.centerIn: parent
        width: 656
        height: 720
        source: "ui/atlas/UITutorialPopUp/ep1"
    }
}
