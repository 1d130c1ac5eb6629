import QtQuick
import QtQuick.Layouts
import kit

// Stands in for the screen and the dimming that the app has behind a popup.
Canvas {
    sortingOrder: -1

    Picture { anchors.fill: parent; source: "art/scenes/splash"; fit: "cover" }
    Rectangle { anchors.fill: parent; color: Theme.scrim }
}
