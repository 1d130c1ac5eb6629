import QtQuick
import kit

// One video of a popular tag's strip.
Panel {
    script: "UIHashtagPageSubListItem QuarnoElasticScaleUGUI"
    blocksPointer: true
    // The bounce under the finger.
    property var aniXCurve: [[0, 1], [0.2, 1.06], [0.45, 0.97], [0.7, 1.01], [1, 1]]
    property var aniYCurve: [[0, 1], [0.2, 0.96], [0.45, 1.03], [0.7, 0.99], [1, 1]]
    width: 176
    height: 256
    radius: 16
    color: Theme.darkFill

    Thumbnail { objectName: "imgLoader"; anchors.fill: parent; radius: 16 }
}
