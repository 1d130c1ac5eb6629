import QtQuick
import QtQuick.Layouts
import kit

// One token of the wallet.
Item {
    property string script: "UIWalletListItem"
    height: 136

    TapArea {
        id: tap
        objectName: "btn_item"
        anchors.fill: parent

        Panel {
            anchors.fill: parent
            radius: Theme.cardRadius
            color: tap.pressed ? Theme.fill : Theme.card

            RowLayout {
                anchors { fill: parent; leftMargin: 24; rightMargin: 20 }
                spacing: Theme.gap

                IconTile { icon: "toll"; tone: Theme.points; size: 72 }
                Heading { objectName: "label_tokenName"; Layout.fillWidth: true; lines: 1 }
                Title { objectName: "label_totalPoint"; lines: 1 }
                Icon { name: "chevron_right"; color: Theme.faintInk }
            }
        }
    }
}
