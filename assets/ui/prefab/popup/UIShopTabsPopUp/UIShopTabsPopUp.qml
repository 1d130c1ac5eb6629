import QtQuick
import QtQuick.Layouts
import kit

// The shop's two tabs: the leaflet mall's categories and the cash mall's battery offer.
Page {
    script: "UIShopTabsPopUp"
    title: "상점"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Tabs {
            objectName: "ShopTabs"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            segmented: true
            Tab { objectName: "LeafletMall_Tab"; text: "전단몰"; isOn: true }
            Tab { objectName: "CashMall_Tab"; text: "캐시몰" }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Panel {
                objectName: "LeafletMall"
                anchors.fill: parent
                RecycleList { objectName: "Scroller"; anchors.fill: parent; paddingEnd: Theme.margin }
            }
            Panel {
                objectName: "CashMall"
                anchors.fill: parent
                RecycleList { objectName: "Scroller"; anchors.fill: parent }
            }
        }
    }
}
