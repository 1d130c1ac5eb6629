import QtQuick
import QtQuick.Layouts
import kit

// The capture button, the delete and done buttons at its sides, and below it the strip that chooses between tapping
// and holding.
Item {
    property string script: "UIMakeVideo_recoredControlUI"
    property bool dark: true
    property color c_activeCaptureTypeColor: Theme.white
    property color c_deactiveCaptureTypeColor: Theme.darkSoftInk
    property color c_record_stateStart: Theme.danger
    property color c_record_stateEnd: "#FF8787"  // the pulse's lighter red

    implicitHeight: 264

    Rectangle {
        objectName: "img_recordStroke"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        width: 176
        height: 176
        radius: width / 2
        color: Theme.clear
        border { color: Theme.alpha(Theme.white, 0.6); width: 10 }
        visible: false
    }
    TapArea {
        objectName: "btn_startCapture"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 }
        width: 144
        height: 144
        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.white }
        Rectangle {
            objectName: "img_recordCircle"
            anchors.centerIn: parent
            width: 120
            height: 120
            radius: width / 2
            color: Theme.danger
        }
    }
    IconButton {
        objectName: "btn_deletePrevSegment"
        anchors { right: parent.horizontalCenter; rightMargin: 130; verticalCenter: parent.top; verticalCenterOffset: 88 }
        icon: "backspace"
        fill: Theme.glass
        visible: false
    }
    IconButton {
        objectName: "btn_minimumRecordTimeIcon"
        anchors { left: parent.horizontalCenter; leftMargin: 130; verticalCenter: parent.top; verticalCenterOffset: 88 }
        icon: "check"
        fill: Theme.danger
        ink: Theme.white
        visible: false
    }

    Item {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 64
        clip: true
        Row {
            objectName: "tran_captureType"
            x: parent.width / 2 - 100
            height: parent.height
            spacing: 0
            TapArea {
                objectName: "btn_captureTab"
                width: 200
                height: parent.height
                Label { objectName: "label"; anchors.centerIn: parent; text: "탭"; bold: true; size: Theme.secondarySize; lines: 1 }
            }
            TapArea {
                objectName: "btn_captureLongPress"
                width: 200
                height: parent.height
                Label { objectName: "label"; anchors.centerIn: parent; text: "길게 누르기"; bold: true; size: Theme.secondarySize; lines: 1 }
            }
        }
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 12; height: 12; radius: 6
            color: Theme.white
        }
    }
}
