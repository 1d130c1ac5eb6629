import QtQuick
import kit

// The root of a guided tutorial. Its children are the steps, "Step_1" and on.
Canvas {
    default property alias steps: stepHost.data
    // Over the bar-based main scene, whose top bar has icons in the corner: the skip button then stands at the left,
    // below the bar, over the map.
    property bool skipBelowBar: false

    sortingOrder: 10000  // SortingBand::kOverlay

    Item {
        id: stepHost
        objectName: "TutorialPanel"
        anchors.fill: parent

        SecondaryButton {
            objectName: "Skip_Btn"
            x: skipBelowBar ? 24 : parent.width - width - 24
            y: skipBelowBar ? 280 : 24
            z: 1
            text: "건너뛰기"
            small: true
            fill: Theme.glass
            ink: Theme.white
        }
    }
}
