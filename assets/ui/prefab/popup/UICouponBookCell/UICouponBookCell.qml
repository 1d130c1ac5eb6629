import QtQuick
import QtQuick.Layouts
import kit

// A row of the coupon book: two coupons side by side.
Panel {
    script: "UICouponBookCell"
    width: 656
    height: 516

    // Each half keeps its width when the other is hidden at the end of an odd list.
    RowLayout {
        anchors { top: parent.top; bottom: parent.bottom; left: parent.left }
        spacing: Theme.gap

        CouponBookHalf { objectName: "Item_1"; Layout.preferredWidth: 320; Layout.fillHeight: true }
        CouponBookHalf { objectName: "Item_2"; Layout.preferredWidth: 320; Layout.fillHeight: true }
    }
}
