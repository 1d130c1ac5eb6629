import QtQuick
import QtQuick.Layouts
import kit

// One coupon of the shop: its picture, title, both prices and what is left this month.
Panel {
    script: "UIShopCell"
    height: 272

    Card {
        objectName: "Coupon_Card"
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 8; bottomMargin: 8 }
        padding: 20

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 20

            Panel {
                Layout.preferredWidth: 192
                Layout.preferredHeight: 192
                radius: 24
                color: Theme.fill
                Picture { objectName: "Item_Img"; anchors.fill: parent; radius: 24; fit: "cover" }
                // Over the picture, so that a recycled cell shows it, not the coupon before's picture, until its own comes.
                Panel {
                    objectName: "EmptyBox_Img"
                    anchors.fill: parent
                    radius: 24
                    color: Theme.fill
                    Icon { anchors.centerIn: parent; name: "redeem"; size: 72; color: Theme.faintInk }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                Label { objectName: "ItemName_Text"; Layout.fillWidth: true; bold: true; lines: 2 }
                Caption { objectName: "RemainingAmount_Text"; Layout.fillWidth: true; lines: 1 }
                RowLayout {
                    spacing: 8
                    Badge { text: "구매"; tone: Theme.points }
                    Label { objectName: "BuyPrice_Text"; bold: true; color: Theme.pointsDeep; lines: 1 }
                    Caption { text: "TP" }
                }
                RowLayout {
                    spacing: 8
                    Badge { text: "응모"; tone: Theme.brand }
                    Label { objectName: "RandomPickPrice_Text"; bold: true; color: Theme.brand; lines: 1 }
                    Caption { text: "TP" }
                }
            }
            IconButton { objectName: "MoreInfo_Btn"; icon: "chevron_right" }
        }
    }
}
