import QtQuick
import kit

// One digit of the header's TP balance. The page colours its figure.
Panel {
    implicitWidth: 50
    implicitHeight: 68
    radius: 14
    color: Theme.card

    Label {
        objectName: "Digit_Text"
        anchors.centerIn: parent
        size: Theme.titleSize
        bold: true
        centered: true
        text: "0"
    }
}
