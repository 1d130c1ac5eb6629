import QtQuick
import kit

// The root of a guided tutorial. Its children are the steps, "Step_1" and on.
Canvas {
    default property alias steps: stepHost.data

    sortingOrder: 10000  // SortingBand::kOverlay

    Item {
        id: stepHost
        objectName: "TutorialPanel"
        anchors.fill: parent

        SecondaryButton {
            objectName: "Skip_Btn"
            anchors { top: parent.top; right: parent.right; margins: 24 }
            z: 1
            text: "건너뛰기"
            small: true
            fill: Theme.glass
            ink: Theme.white
        }
    }
}
