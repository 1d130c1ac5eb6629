import QtQuick
import QtQuick.Layouts
import kit

// A card in the middle of the screen: a picture, a title, its content in a column, and a row of buttons.
Popup {
    id: dialog

    default property alias content: column.data
    readonly property Item childHost: column
    property string title
    // A picture above the title: "art/pibbo/happy".
    property string art
    property bool closable: false
    property string closeName: "Close_Btn"
    property alias buttons: buttonRow.data
    property alias spacing: column.spacing
    property real padding: 40
    property real cardWidth: 624

    Panel {
        anchors.centerIn: parent
        width: dialog.cardWidth
        height: Math.min(stack.implicitHeight + stack.anchors.topMargin + dialog.padding, dialog.height - 96)
        radius: 40
        color: dark ? Theme.darkCard : Theme.card
        blocksPointer: true
        scale: 0.92 + 0.08 * dialog.entrance
        opacity: Math.min(1, 0.3 + dialog.entrance)

        ColumnLayout {
            id: stack

            anchors { fill: parent; margins: dialog.padding; topMargin: dialog.closable && !dialog.title ? 88 : 48 }
            spacing: 20

            Picture {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 280
                Layout.preferredHeight: 208
                visible: dialog.art !== ""
                source: dialog.art
            }
            Title {
                leftPadding: dialog.closable ? 48 : 0
                rightPadding: leftPadding
                visible: text !== ""
                text: dialog.title
                centered: true
            }
            ColumnLayout {
                id: column

                Layout.maximumWidth: stack.width  // or it would shrink around content that does not stretch
                visible: children.length > 0
                spacing: Theme.gap
            }
            RowLayout {
                id: buttonRow

                Layout.topMargin: 16
                Layout.fillHeight: false
                visible: children.length > 0
                spacing: Theme.gap
            }
        }
        IconButton {
            objectName: dialog.closable ? dialog.closeName : ""
            anchors { top: parent.top; right: parent.right; margins: 12 }
            visible: dialog.closable
            icon: "close"
            ink: dark ? Theme.darkSoftInk : Theme.softInk
        }
    }
}
