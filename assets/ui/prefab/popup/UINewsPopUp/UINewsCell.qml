import QtQuick
import QtQuick.Layouts
import kit

// A notification; its height is the row height that the popup gives every news row.
Item {
    property string script: "UINewsCell"
    height: 230

    Panel {
        anchors { fill: parent; bottomMargin: Theme.gap }
        radius: Theme.cardRadius
        color: Theme.card

        RowLayout {
            anchors { fill: parent; leftMargin: 28; rightMargin: 20; topMargin: 20; bottomMargin: 20 }
            spacing: Theme.gap

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                Caption { objectName: "Date_Text"; Layout.fillWidth: true; lines: 1 }
                Label { objectName: "Title_Text"; Layout.fillWidth: true; bold: true; lines: 1 }
                SubLabel { objectName: "Contents_Text"; Layout.fillWidth: true; lines: 2 }
            }
            CheckBox { objectName: "Read_Toggle"; Layout.minimumWidth: implicitWidth; text: "읽음"; size: Theme.captionSize; soft: true }
        }
    }
}
