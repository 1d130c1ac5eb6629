import QtQuick
import kit

// Only the last picture's tap closes it.
Popup {
    script: "UISprinkledPageTutorialPopUp"

    Picture {
        objectName: "Sprinkled_Btn"
        script: "Button"
        property bool blocksPointer: true
        anchors.centerIn: parent
        width: 656
        height: 720
    }
}
