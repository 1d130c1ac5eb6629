import QtQuick
import QtQuick.Layouts
import kit

// The bar-based main scene's shop page: its two tabs, the leaflet mall's categories and the cash mall's battery offer,
// under the month's coupon count.
Panel {
    objectName: "ShopPage"
    script: "ShopPage"
    anchors.fill: parent
    color: Theme.page

    Header { id: header; width: parent.width; title: "상점"; back: false }

    ColumnLayout {
        objectName: "Container"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        spacing: Theme.gap

        Panel {
            objectName: "MonthlyBuyCount_BG"
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: Theme.margin
            implicitWidth: countRow.implicitWidth + 16
            implicitHeight: Theme.touchSize
            radius: Theme.touchSize / 2
            color: Theme.brandTint
            RowLayout {
                id: countRow
                anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: 16 }
                spacing: 0
                Icon { name: "confirmation_number"; color: Theme.brand }
                Label { objectName: "MonthlyBuyCount_Text"; bold: true; lines: 1; Layout.leftMargin: 8 }
                IconButton { objectName: "MonthlyBuy_Btn"; icon: "add_circle"; ink: Theme.brand }
            }
        }
        Tabs {
            objectName: "Tab_Group"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            segmented: true
            Tab { objectName: "LeafletMall_Toggle"; text: "전단몰" }
            Tab { objectName: "CashMall_Toggle"; text: "캐시몰" }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Panel {
                objectName: "LeafletMallList"
                anchors.fill: parent
                RecycleList { objectName: "Scroller"; anchors.fill: parent; paddingEnd: Theme.margin }
            }
            Panel {
                objectName: "CashMallList"
                anchors.fill: parent
                RecycleList { objectName: "Scroller"; anchors.fill: parent }
            }
        }
    }
}
