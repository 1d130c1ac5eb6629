import QtQuick
import kit

// Names whose map it is. Every screen that shows a SlippyMap puts one in a corner, on a pill of its own so that it
// stays readable over the map's streets and pins.
Panel {
    implicitWidth: text.implicitWidth + 20
    implicitHeight: text.implicitHeight + 4
    radius: height / 2
    color: Theme.alpha(Theme.card, 0.85)

    Caption {
        id: text
        script: "MapAttribution"
        anchors.centerIn: parent
    }
}
