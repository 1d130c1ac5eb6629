import QtQuick
import kit

// The mark of one payment card under the cards; the current one is long and filled.
ToggleArea {
    id: mark

    width: 56
    height: Theme.touchSize

    Rectangle {
        anchors.centerIn: parent
        width: mark.isOn ? 40 : 16
        height: 16
        radius: 8
        color: mark.isOn ? Theme.brand : Theme.line
    }
}
