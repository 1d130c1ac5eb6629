import QtQuick
import QtQuick.Layouts
import kit

// The coupon page: the chances left to claim a coupon, and two tabs over one list, the coupon book and my coupons.
Panel {
    script: "UICouponPage"
    anchors.fill: parent
    color: Theme.page

    Header { id: header; width: parent.width; title: "쿠폰"; back: false }

    Card {
        id: chances
        anchors { left: parent.left; right: parent.right; top: header.bottom; leftMargin: Theme.margin; rightMargin: Theme.margin }
        padding: 24

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Picture { source: "art/items/puzzle_piece"; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
            Label { Layout.fillWidth: true; text: "쿠폰 획득 기회"; lines: 1 }
            Title { objectName: "AvailableQuantity_Text"; color: Theme.brandDeep }
            IconButton { objectName: "CouponPlus_Btn"; icon: "add_circle"; ink: Theme.brand }
        }
    }

    Tabs {
        id: tabs
        objectName: "CouponTab_Group"
        anchors { left: parent.left; right: parent.right; top: chances.bottom; topMargin: Theme.gap; leftMargin: Theme.margin; rightMargin: Theme.margin }
        segmented: true

        Tab { objectName: "CouponCollection_Toggle"; text: "쿠폰 도감" }
        Tab { objectName: "CouponInventory_Toggle"; text: "내 쿠폰함" }
    }

    RecycleList {
        objectName: "Scroller"
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap }
        paddingSides: Theme.margin
        paddingEnd: Theme.margin
        spacing: Theme.gap
        emptyArt: "coupon"
        emptyText: "진행 중인 쿠폰 이벤트가 없어요"
        loadingText: "쿠폰 도감을 불러오고 있어요"
    }

    EmptyState {
        objectName: "CouponEmptyText"
        anchors { centerIn: parent; verticalCenterOffset: 120 }
        width: parent.width - 2 * Theme.margin
        art: "coupon"
        text: "아직 받은 쿠폰이 없어요"
        detail: "쿠폰 도감의 조각을 모으거나\n상점에서 쿠폰을 구매해 보세요."
    }
}
