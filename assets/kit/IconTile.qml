import QtQuick
import kit

// An icon on a tinted tile: at the head of a row, a card or a dialog.
Panel {
    id: tile

    property string icon
    property color tone: dark ? Theme.brandLight : Theme.brand
    property int size: 80

    implicitWidth: size
    implicitHeight: size
    radius: size * 0.32
    color: Theme.alpha(tone, dark ? 0.2 : 0.11)

    Icon {
        anchors.centerIn: parent
        name: tile.icon
        size: tile.size * 0.55
        color: tile.tone
    }
}
