import QtQuick
import QtQuick.Layouts
import kit

// One token of the wallet.
Item {
    property string script: "UIWalletListItem"
    height: 136

    Card {
        anchors.fill: parent
        padding: 0
        ListRow {
            objectName: "btn_item"
            icon: "toll"
            tone: Theme.points
            Heading { objectName: "label_tokenName"; lines: 1 }
            Item { Layout.fillWidth: true }
            Title { objectName: "label_totalPoint"; lines: 1 }
        }
    }
}
