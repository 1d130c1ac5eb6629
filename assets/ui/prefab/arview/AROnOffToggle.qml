import QtQuick
import kit

// The AR switch of the camera games: on, the camera's picture is behind the game; off, the sky is.
ToggleArea {
    objectName: "AROnOff_Toggle"
    isOn: true
    implicitWidth: 120; implicitHeight: 72
    Rectangle {
        anchors.fill: parent
        radius: 36
        color: Theme.glass
        Label {
            objectName: "AROn_Img"
            anchors.centerIn: parent
            text: "AR ON"
            bold: true
            size: Theme.captionSize
            color: Theme.good
        }
        Label {
            objectName: "AROff_Img"
            anchors.centerIn: parent
            text: "AR OFF"
            bold: true
            size: Theme.captionSize
            color: Theme.darkSoftInk
            visible: false
        }
    }
}
