import QtQuick
import QtQuick.Layouts
import kit

// One earning or spending.
Item {
    property string script: "UIHistroyLeafletPointCell"

    height: 152

    Panel {
        anchors { fill: parent; bottomMargin: 12 }
        radius: Theme.cardRadius
        color: Theme.card

        RowLayout {
            anchors { fill: parent; leftMargin: 24; rightMargin: 28 }
            spacing: Theme.gap

            Picture { objectName: "img_useIcon"; Layout.preferredWidth: 80; Layout.preferredHeight: 80 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                RowLayout {
                    spacing: 8
                    Badge { objectName: "label_status"; tone: Theme.brand }
                    Caption { objectName: "label_date"; Layout.fillWidth: true; lines: 1 }
                }
                Label { objectName: "label_historyDesc"; Layout.fillWidth: true; lines: 1 }
            }
            Heading { objectName: "label_amount"; color: Theme.ink }
        }
    }
}
