import QtQuick
import QtQuick.Layouts
import kit

// How much the player has of something. The whole pill is the button that leads to more.
TapArea {
    id: balance

    property string art
    property string textName
    property bool raised: false

    Layout.fillWidth: true
    radius: height / 2
    color: raised ? Theme.card : Theme.page
    scale: pressed ? 0.97 : 1

    Shadow { visible: balance.raised }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: 8

        Picture { source: balance.art; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
        Heading {
            objectName: balance.textName
            Layout.fillWidth: true
            Layout.fillHeight: true
            bottomPadding: 2
            lines: 1
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.captionSize
        }
        Icon { name: "add_circle"; color: Theme.brand }
    }
}
