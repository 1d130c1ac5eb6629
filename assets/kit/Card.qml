import QtQuick
import QtQuick.Layouts
import kit

// A rounded surface that stacks its content in a column and is as tall as that needs.
Pressable {
    id: card

    readonly property string widget: tappable ? "Button" : ""
    default property alias content: column.data
    readonly property Item childHost: column
    property bool tappable: false
    // Casts a shadow: for a card over a map or a picture.
    property bool raised: false
    property real padding: Theme.margin
    property alias spacing: column.spacing

    Layout.fillWidth: true
    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding
    radius: Theme.cardRadius
    color: dark ? Theme.darkCard : Theme.card
    opacity: interactable ? 1 : Theme.disabledOpacity
    blocksPointer: tappable || raised

    Shadow { visible: card.raised }
    ColumnLayout {
        id: column

        anchors { fill: parent; margins: card.padding }
        spacing: Theme.gap
    }
    Rectangle {
        anchors.fill: parent
        visible: card.pressed
        radius: card.radius
        color: Theme.pressShade(card.dark)
    }
}
