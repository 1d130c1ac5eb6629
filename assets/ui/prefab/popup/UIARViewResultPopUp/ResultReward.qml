import QtQuick
import QtQuick.Layouts
import kit

// The reward line of a result: points with their coin, or the coupon's picture.
ColumnLayout {
    property color tone: Theme.points

    spacing: Theme.gap

    RowLayout {
        objectName: "LpReward_Panel"
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap
        Picture { Layout.preferredWidth: 96; Layout.preferredHeight: 96; source: "art/coins/tp" }
        Label { objectName: "LP_Text"; color: tone; bold: true; size: Theme.heroSize }
        Label { text: "TP"; color: tone; bold: true; size: Theme.titleSize }
    }
    Item {
        objectName: "CouponReward_Panel"
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 400
        implicitHeight: 240
        visible: false
        Picture {
            objectName: "Coupon_Img"
            anchors.fill: parent
            radius: 24
            fit: "cover"
            placeholder: "art/items/coupon"
        }
    }
}
