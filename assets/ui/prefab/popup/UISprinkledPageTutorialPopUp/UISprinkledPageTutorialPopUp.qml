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
    Caption { anchors { horizontalCenter: parent.horizontalCenter; top: parent.verticalCenter; topMargin: 400 } text: "화면을 누르면 다음으로 넘어가요"; color: Theme.white }
}
