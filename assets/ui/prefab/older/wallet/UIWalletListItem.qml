import QtQuick
import QtQuick.Layouts
import kit

// One token of the wallet. As wide as the wallet's list: the page less its two margins.
Panel {
    script: "UIWalletListItem"
    blocksPointer: true
    width: 656
    height: 136
    radius: Theme.cardRadius
    color: Theme.card

    RowLayout {
        anchors { fill: parent; leftMargin: 24; rightMargin: 20 }
        spacing: Theme.gap

        IconTile { icon: "toll"; tone: Theme.points; size: 72 }
        Heading { objectName: "label_tokenName"; Layout.fillWidth: true; lines: 1 }
        Title { objectName: "label_totalPoint"; lines: 1 }
        Icon { name: "chevron_right"; color: Theme.faintInk }
    }
}
