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
