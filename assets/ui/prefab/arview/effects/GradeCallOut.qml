import QtQuick
import kit

// A word that pops up over the battle and fades, each time it is shown.
Item {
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
    }
    SequentialAnimation {
        running: root.visible
        ParallelAnimation {
            NumberAnimation { target: word; property: "scale"; from: 0.4; to: 1.15; duration: 160; easing.type: Easing.OutBack }
            NumberAnimation { target: word; property: "opacity"; from: 0; to: 1; duration: 120 }
        }
        NumberAnimation { target: word; property: "scale"; to: 1; duration: 120 }
        PauseAnimation { duration: 300 }
        NumberAnimation { target: word; property: "opacity"; to: 0; duration: 200 }
    }
}
