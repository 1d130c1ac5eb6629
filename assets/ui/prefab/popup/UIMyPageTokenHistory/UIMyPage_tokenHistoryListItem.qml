import QtQuick
import QtQuick.Layouts
import kit

// One movement of QRB, as wide as the history's list.
Item {
    id: cell
    property string script: "UIMyPage_tokenHistoryListItem"
    property bool blocksPointer: true
    property bool used: false

    width: 592
    height: 152

    Panel {
        anchors { fill: parent; bottomMargin: 12 }
        radius: Theme.cardRadius
        color: Theme.card

        RowLayout {
            anchors { fill: parent; leftMargin: 24; rightMargin: 28 }
            spacing: Theme.gap

            Picture {
                objectName: "img_useIcon"
                Layout.preferredWidth: 80
                Layout.preferredHeight: 80
                source: cell.used ? "art/items/wallet" : "art/items/coin_pile"
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                RowLayout {
                    spacing: 8
                    Badge { objectName: "label_iconStatus"; tone: cell.used ? Theme.softInk : Theme.brand }
                    Caption { objectName: "label_date"; Layout.fillWidth: true; lines: 1 }
                }
                Label { objectName: "label_historyDesc"; Layout.fillWidth: true; lines: 1 }
            }
            Heading { objectName: "label_amount" }
        }
    }
}
