import QtQuick
import QtQuick.Layouts
import kit

// One coupon of the coupon book: its picture with the pieces held over it, its level, name and periods, the coupons
// left, and the button that claims it once every piece is held.
Card {
    padding: 16
    spacing: 8

    Item {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 256
        Layout.preferredHeight: 256

        // The coupon's place until its picture comes.
        Rectangle { anchors.fill: parent; radius: 24; color: Theme.fill }
        Picture { objectName: "AllImg"; anchors.fill: parent; radius: 24; fit: "cover"; opacity: 0.3 }
        Grid {
            anchors.fill: parent
            columns: 2
            spacing: 4

            Picture { objectName: "PieceImg_0"; width: 126; height: 126; radius: 12; fit: "cover" }
            Picture { objectName: "PieceImg_1"; width: 126; height: 126; radius: 12; fit: "cover" }
            Picture { objectName: "PieceImg_2"; width: 126; height: 126; radius: 12; fit: "cover" }
            Picture { objectName: "PieceImg_3"; width: 126; height: 126; radius: 12; fit: "cover" }
        }
        Panel {
            objectName: "SoldoutEventImage"
            anchors.fill: parent
            radius: 24
            color: Theme.scrim

            Badge { anchors.centerIn: parent; text: "매진"; tone: Theme.danger; solid: true }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Badge { objectName: "CouponLvText"; tone: Theme.brand }
        Label { objectName: "Title_Text"; Layout.fillWidth: true; bold: true; size: Theme.secondarySize; lines: 1 }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Caption { text: "남은 수량" }
        Caption { objectName: "TotalCount"; Layout.fillWidth: true; color: Theme.brandDeep; lines: 1 }
    }
    Caption { objectName: "UsePeriod"; Layout.fillWidth: true; lines: 1 }
    Caption { objectName: "EventPeriod"; Layout.fillWidth: true; lines: 1 }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.touchSize

        PrimaryButton { objectName: "AcquireButton"; anchors.fill: parent; text: "쿠폰 받기"; small: true }
    }
}
