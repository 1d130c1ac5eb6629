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
    Caption { anchors { horizontalCenter: parent.horizontalCenter; top: parent.verticalCenter; topMargin: 400 } text: "그림을 누르면 다음 장면으로 넘어가요"; color: Theme.white }
}
