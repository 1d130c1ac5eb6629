import QtQuick
import kit

// Basketball in pictures: the mascot's summoning, the swipe that throws, the goal; only the last one's tap closes it.
Popup {
    script: "UIBasketBallSceneTutorialPopUp"

    Picture {
        objectName: "Slide_Btn"
        script: "Button"
        property bool blocksPointer: true
        anchors.centerIn: parent
        width: 656
        height: 720
    }
}
