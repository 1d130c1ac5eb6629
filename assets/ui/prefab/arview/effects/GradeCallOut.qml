import QtQuick
import kit
import kit3d

// A word that pops up over the battle and fades, each time it is shown. The game keeps it up for its clip's length
// less a tenth of a second.
FlatAnimator {
    id: root

    property alias text: word.text
    property color color: Theme.points
    property int size: 64

    width: 360
    height: 120

    Text {
        id: word
        anchors.centerIn: parent
        color: root.color
        font { pixelSize: root.size; bold: true; italic: true }
        style: Text.Outline
        styleColor: Theme.white
        scale: 0.4
        opacity: 0
    }
    Clip {
        name: "CallOut"
        duration: 1
        Track { target: word; property: "scale"; keys: [[0, 0.4], [0.16, 1.15, Easing.OutBack], [0.28, 1]] }
        Track { target: word; property: "opacity"; keys: [[0, 0], [0.12, 1], [0.7, 1], [0.9, 0]] }
    }
}
