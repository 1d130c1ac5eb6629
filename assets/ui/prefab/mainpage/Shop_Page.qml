import QtQuick
import QtQuick.Layouts
import kit

// The leaflet mall's coupon shop: the balance and the month's purchases, the filter and order, and one list whose
// first row is the category panel. The sticky strip covers the top of the list once the panel has scrolled away.
Panel {
    script: "UIShopPage"
    anchors.fill: parent
    color: Theme.page

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Header {
            title: "상점"
            back: false

            Panel {
                implicitWidth: balanceRow.implicitWidth + 16
                implicitHeight: Theme.touchSize
                radius: Theme.touchSize / 2
                color: Theme.pointsTint
                RowLayout {
                    id: balanceRow
                    anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: 16 }
                    spacing: 0
                    Icon { name: "toll"; color: Theme.pointsDeep }
                    Label { objectName: "LPPoint_Text"; bold: true; lines: 1; Layout.leftMargin: 8 }
                    IconButton { objectName: "TPPlus_Btn"; icon: "add_circle"; ink: Theme.pointsDeep }
                }
            }
            Panel {
                implicitWidth: countRow.implicitWidth + 16
                implicitHeight: Theme.touchSize
                radius: Theme.touchSize / 2
                color: Theme.brandTint
                RowLayout {
                    id: countRow
                    anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: 16 }
                    spacing: 0
                    Icon { name: "confirmation_number"; color: Theme.brand }
                    Label { objectName: "AvailableBuyCouponCount_Text"; bold: true; lines: 1; Layout.leftMargin: 8 }
                    IconButton { objectName: "CouponPlus_Btn"; icon: "add_circle"; ink: Theme.brand }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.bottomMargin: Theme.gap
            spacing: Theme.gap

            ShopTopToggle { objectName: "TicketToggle"; onName: "RandomPickTicket"; offName: "BuyTicket"; onText: "전체 쿠폰"; offText: "구매 가능 쿠폰"; icon: "filter_list" }
            Spacer {}
            ShopTopToggle { objectName: "OrderToggle"; onName: "AcendingOrder"; offName: "DecendingOrder"; onText: "낮은 가격순"; offText: "높은 가격순"; icon: "swap_vert" }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            RecycleList { objectName: "Scroller"; anchors.fill: parent; paddingEnd: Theme.margin; spacing: 0 }
            // The category panel scrolls with the coupons as the list's first row; it is moved there once measured.
            Item {
                objectName: "VerticalCategoryPanel"
                x: 0
                y: 0
                width: parent ? parent.width : 0
                height: panelColumn.implicitHeight

                Card {
                    anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 8; bottomMargin: 8 }
                }
                ColumnLayout {
                    id: panelColumn
                    anchors { left: parent.left; right: parent.right; top: parent.top }
                    spacing: 0

                    Item {
                        objectName: "VerticalMainCategoryPanel"
                        property string script: "ToggleGroup"
                        readonly property Item childHost: categoryGrid
                        Layout.fillWidth: true
                        Layout.preferredHeight: categoryGrid.implicitHeight + 32

                        GridLayout {
                            id: categoryGrid
                            anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.margin + 16; rightMargin: Theme.margin + 16; topMargin: 24 }
                            columns: 5
                            rowSpacing: 4
                            columnSpacing: 0
                        }
                    }
                    RecycleList {
                        objectName: "VerticalSubCategoryPanel"
                        script: "ToggleGroup"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 124
                        horizontal: true
                        paddingStart: Theme.margin + 16
                        paddingEnd: Theme.margin + 16
                        paddingSides: 12
                        spacing: 12
                    }
                }
            }
            EmptyState {
                objectName: "Empty_Obj"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 700 }
                art: "coupon"
                text: "준비된 쿠폰이 없어요"
                detail: "다른 카테고리를 둘러보세요."
            }
            Panel {
                objectName: "HorizontalCategoryPanel"
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 244
                color: Theme.card
                Shadow {}

                RecycleList {
                    objectName: "HorizontalMainCategoryPanel"
                    script: "ToggleGroup"
                    anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 8 }
                    height: 128
                    horizontal: true
                    paddingStart: 16
                    paddingEnd: 16
                }
                RecycleList {
                    objectName: "HorizontalSubCategoryPanel"
                    script: "ToggleGroup"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 8 }
                    height: 100
                    horizontal: true
                    paddingStart: Theme.margin
                    paddingEnd: Theme.margin
                    spacing: 12
                }
            }
        }
    }
}
