import QtQuick
import QtQuick.Layouts
import kit

// A line of a menu or a list: an icon, words, and at the right a value, its children and a chevron.
TapArea {
    id: row

    default property alias trailing: trailingRow.data
    // Stands at the left in place of an icon: an avatar, a picture.
    property alias leading: leadingRow.data
    property string icon
    property color tone: dark ? Theme.brandLight : Theme.brand
    property string detail
    property string value
    property alias ink: title.color
    property alias bold: title.bold
    property bool chevron: true
    property bool divider: false
    property real padding: Theme.margin

    Layout.fillWidth: true
    implicitWidth: 480
    implicitHeight: Math.max(104, line.implicitHeight + 32)
    opacity: interactable ? 1 : Theme.disabledOpacity

    Rectangle {
        anchors { fill: parent; margins: 6 }
        visible: row.pressed
        radius: Theme.cardRadius - 6
        color: Theme.pressShade(row.dark)
    }
    RowLayout {
        id: line

        anchors { fill: parent; leftMargin: row.padding; rightMargin: row.padding - (row.chevron ? 12 : 0) }
        spacing: 0

        RowLayout {
            id: leadingRow

            Layout.fillWidth: false
            Layout.rightMargin: 24
            visible: row.icon !== "" || children.length > 1

            IconTile {
                visible: row.icon !== ""
                icon: row.icon
                tone: row.tone
                size: 72
            }
        }
        ColumnLayout {
            Layout.rightMargin: Theme.gap
            spacing: 0

            Label { id: title; text: row.text; lines: 1 }
            SubLabel { visible: text !== ""; text: row.detail; lines: 2 }
        }
        SubLabel { Layout.maximumWidth: row.width / 2; visible: text !== ""; text: row.value; lines: 1 }
        RowLayout {
            id: trailingRow

            Layout.fillWidth: false
            spacing: 8
        }
        Icon {
            visible: row.chevron
            name: "chevron_right"
            color: dark ? Theme.darkFaintInk : Theme.faintInk
        }
    }
    Divider {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { leftMargin: row.padding; rightMargin: row.padding }
        visible: row.divider
    }
}
