import QtQuick
import kit

// The token hunt in pictures; only the last one's tap closes it.
Popup {
    script: "UIFindTokenSceneTutorialPopUp"

    Picture {
        objectName: "Slide_Btn"
        script: "Button"
        property bool blocksPointer: true
        anchors.centerIn: parent
        width: 656
        height: 720
    }
}
