import QtQuick
import QtQuick.Layouts
import kit

// Five playback speeds on a dark pill, the chosen one lit.
Rectangle {
    property string script: "UIMakeVideo_recordSpeedUI"
    property bool dark: true

    implicitWidth: speeds.implicitWidth + 16
    implicitHeight: 88
    radius: height / 2
    color: Theme.glass

    Rectangle {
        objectName: "img_activeSlectRect"
        // Bounces once as it reaches a newly chosen speed.
        property string script: "QuarnoElasticScaleUGUI"
        property var aniXCurve: [[0, 1], [0.25, 1.14], [0.55, 0.95], [0.8, 1.02], [1, 1]]
        property var aniYCurve: [[0, 1], [0.25, 0.9], [0.55, 1.06], [0.8, 0.99], [1, 1]]
        x: 8 + 2 * 120
        y: 8
        width: 112
        height: 72
        radius: height / 2
        color: Theme.brand
    }
    Row {
        id: speeds
        x: 8
        y: 8
        spacing: 8
        Repeater {
            model: 5
            TapArea {
                objectName: "btn_speed_" + index
                width: 112
                height: 72
                Label {
                    objectName: "Text"
                    anchors.centerIn: parent
                    size: Theme.secondarySize
                    bold: true
                    color: Theme.white
                    lines: 1
                }
            }
        }
    }
}
