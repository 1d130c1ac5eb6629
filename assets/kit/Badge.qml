import QtQuick
import QtQuick.Layouts
import kit

// A word or a count in a pill: tinted, or `solid`.
Caption {
    id: badge

    property color tone: dark && !solid ? Theme.brandLight : Theme.brand
    property bool solid: false

    Layout.fillWidth: false
    leftPadding: 14
    rightPadding: 14
    topPadding: 3
    bottomPadding: 5
    // The greener a tone, the paler it looks, and the more it is darkened to be read.
    color: solid ? Theme.white : dark ? tone : Qt.darker(tone, 1 + 0.9 * tone.g * tone.g)
    bold: true
    centered: true
    wrapMode: Text.NoWrap

    Rectangle {
        anchors.fill: parent
        z: -1
        radius: height / 2
        color: badge.solid ? badge.tone : Theme.alpha(badge.tone, badge.dark ? 0.22 : 0.13)
    }
}
