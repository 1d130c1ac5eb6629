import QtQuick
import QtQuick.Layouts
import kit

// A card that rises from the bottom: a title, its content in a column, and a row of buttons.
Popup {
    id: sheet

    default property alias content: column.data
    property Item childHost: column
    property string title
    property bool closable: true
    property string closeName: "Close_Btn"
    // Names a button that covers everything around the card.
    property string outsideName
    property alias outsideColor: outside.color
    property alias buttons: buttonRow.data
    property alias spacing: column.spacing
    // At the sides of the content; 0 for rows that bring their own.
    property real padding: Theme.margin

    TapArea {
        id: outside

        objectName: sheet.outsideName
        anchors.fill: parent
    }
    Panel {
        y: parent.height - height + 120 * (1 - sheet.entrance)
        width: parent.width
        height: Math.min(stack.implicitHeight + stack.anchors.topMargin + stack.anchors.bottomMargin, sheet.height - 96)
        blocksPointer: true
        opacity: Math.min(1, 0.3 + 2 * sheet.entrance)

        // Its lower corners lie below the screen.
        Rectangle {
            anchors { fill: parent; bottomMargin: -radius }
            radius: 40
            color: sheet.dark ? Theme.darkCard : Theme.card
        }
        ColumnLayout {
            id: stack

            anchors { fill: parent; topMargin: sheet.closable && !sheet.title ? 104 : 40; bottomMargin: Theme.margin + Theme.footInset }
            spacing: 24

            Title {
                leftPadding: Theme.margin
                rightPadding: sheet.closable ? 104 : Theme.margin
                visible: text !== ""
                text: sheet.title
            }
            ColumnLayout {
                id: column

                Layout.maximumWidth: stack.width  // or it would shrink around content that does not stretch
                Layout.leftMargin: sheet.padding
                Layout.rightMargin: sheet.padding
                spacing: Theme.gap
            }
            RowLayout {
                id: buttonRow

                Layout.topMargin: 8
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                Layout.fillHeight: false
                visible: children.length > 0
                spacing: Theme.gap
            }
        }
        IconButton {
            objectName: sheet.closable ? sheet.closeName : ""
            anchors { top: parent.top; topMargin: 24; right: parent.right; rightMargin: 12 }
            visible: sheet.closable
            icon: "close"
            ink: dark ? Theme.darkSoftInk : Theme.softInk
        }
    }
}
