import QtQuick
import kit

// A member's picture as large as the screen allows.
Popup {
    script: "UIProfileImagePopUp"
    dark: true
    visibleCommonBG: true

    Rectangle { anchors.fill: parent; color: Theme.black }
    Item {
        objectName: "Picture_Box"
        anchors { fill: parent; topMargin: Theme.headerHeight; bottomMargin: Theme.headerHeight }
        clip: true

        Picture { objectName: "Profile_Img"; anchors.centerIn: parent; width: 1; height: 1 }
        Spinner { objectName: "Loading"; anchors.centerIn: parent; size: 96 }
    }
    IconButton {
        objectName: "Back_Btn"
        x: 12
        y: 12
        icon: "close"
        fill: Theme.glass
        ink: Theme.white
    }
}
