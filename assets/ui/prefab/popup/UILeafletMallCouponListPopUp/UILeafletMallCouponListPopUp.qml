import QtQuick
import QtQuick.Layouts
import kit

// The coupons of one category of the leaflet mall: the balance, batteries and month's purchases at the top, the
// sub-categories as a strip, the filter and the order, then the coupons.
Popup {
    script: "UILeafletMallCouponListPopUp"
    visibleCommonBG: false

    Rectangle {
        anchors.fill: parent
        color: Theme.page

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Panel {
                objectName: "TopBar_Img"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.headerHeight
                color: Theme.card
                IconButton { objectName: "Back_Btn"; anchors.verticalCenter: parent.verticalCenter; x: 12; icon: "arrow_back" }
                Title {
                    objectName: "Title_Text"
                    anchors { left: parent.left; leftMargin: 104; right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                    lines: 1
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: Theme.gap
                spacing: 8

                Spacer {}
                CouponListCounter { objectName: "LPPlus_Img"; icon: "toll"; tone: Theme.pointsDeep; tint: Theme.pointsTint; textName: "LP_Text" }
                CouponListCounter { objectName: "BatteryPlus_Img"; icon: "battery_charging_full"; tone: Theme.goodDeep; tint: Theme.goodTint; textName: "Battery_Text" }
                CouponListCounter { objectName: "MonthlyBuyCount_BG"; icon: "confirmation_number"; tone: Theme.brand; tint: Theme.brandTint; textName: "MonthlyBuyCount_Text" }
                Spacer {}
            }
            RecycleList {
                objectName: "SubCategory_List"
                script: "UILeafletMallToggleGroup"
                Layout.fillWidth: true
                Layout.preferredHeight: 88
                horizontal: true
                spacing: 12
                paddingStart: Theme.margin
                paddingEnd: Theme.margin
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                Layout.topMargin: Theme.gap
                spacing: Theme.gap

                // The desktop's drop-down opens its options in a sheet, which needs a heading; in place it shows none.
                DropDown { objectName: "SortDropdown"; Layout.preferredWidth: 300; options: ["전체 쿠폰", "구매 가능 쿠폰"]; title: "쿠폰 보기" }
                Spacer {}
                // Each mark names its order: an arrow alone does not say that the coupons are ordered by price.
                ToggleArea {
                    objectName: "SortToggle"
                    grouped: false
                    implicitWidth: Math.max(ascending.implicitWidth, descending.implicitWidth) + 32
                    RowLayout {
                        id: ascending
                        objectName: "AscendingOrder"
                        anchors.centerIn: parent
                        spacing: 8
                        Icon { name: "arrow_upward"; color: Theme.brand }
                        SubLabel { text: "낮은 가격순"; bold: true; lines: 1 }
                    }
                    RowLayout {
                        id: descending
                        objectName: "DescendingOrder"
                        anchors.centerIn: parent
                        visible: false
                        spacing: 8
                        Icon { name: "arrow_downward"; color: Theme.brand }
                        SubLabel { text: "높은 가격순"; bold: true; lines: 1 }
                    }
                }
            }
            RecycleList {
                objectName: "Coupon_List"
                Layout.fillWidth: true
                Layout.fillHeight: true
                paddingStart: Theme.gap
                paddingEnd: Theme.margin
                // Every list has an empty look: a category without a table row, or a filter without coupons, was a
                // blank box.
                emptyText: "준비된 쿠폰이 없어요"
                emptyArt: "coupon"
            }
        }
        Panel {
            objectName: "LoadingPanel"
            anchors.fill: parent
            color: Theme.scrim
            Spinner { anchors.centerIn: parent }
        }
    }
}
