import QtQuick
import QtQuick.Layouts
import kit

// One movement of a token; `kind` picks its icon, and none for a kind it does not know. As wide as the history's
// list: the page less its two margins.
Panel {
    id: cell

    property string kind: ""

    script: "UIWalletHistoryListItem"
    blocksPointer: true
    width: 656
    height: 144
    radius: Theme.cardRadius
    color: Theme.card

    RowLayout {
        anchors { fill: parent; leftMargin: 24; rightMargin: 28 }
        spacing: Theme.gap

        IconTile {
            objectName: "img_icon"
            opacity: cell.kind === "" ? 0 : 1
            icon: cell.kind === "deposit" ? "south_west" : cell.kind === "failed" ? "error"
                : cell.kind === "mining" ? "diamond" : cell.kind === "exchange" ? "swap_horiz" : "north_east"
            tone: cell.kind === "deposit" ? Theme.good : cell.kind === "failed" ? Theme.danger
                : cell.kind === "mining" ? Theme.points : Theme.brand
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label { objectName: "label_tokenName"; Layout.fillWidth: true; lines: 1; elide: Text.ElideMiddle }
            Caption { objectName: "label_date"; Layout.fillWidth: true; lines: 1 }
        }
        Heading { objectName: "label_tokenValue" }
    }
}
