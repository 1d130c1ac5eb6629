import QtQuick
import QtQuick.Layouts
import kit

// The reward line of a result: points with their coin, or the coupon's picture, each in the middle of the card.
ColumnLayout {
    id: reward

    property color tone: Theme.points

    spacing: Theme.gap

    Item {
        objectName: "LpReward_Panel"
        Layout.fillWidth: true
        implicitHeight: points.implicitHeight
        RowLayout {
            id: points
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
            Picture { Layout.preferredWidth: 96; Layout.preferredHeight: 96; source: "art/coins/tp" }
            Label { objectName: "LP_Text"; color: reward.tone; bold: true; size: Theme.heroSize }
            Label { text: "TP"; color: reward.tone; bold: true; size: Theme.titleSize }
        }
    }
    // The whole picture on a light card, since a store's coupon picture may carry its name at the edge.
    Item {
        objectName: "CouponReward_Panel"
        Layout.fillWidth: true
        implicitHeight: 280
        visible: false
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 400
            height: parent.height
            radius: 24
            color: Theme.card
            Picture {
                objectName: "Coupon_Img"
                anchors { fill: parent; margins: Theme.gap }
                placeholder: "art/items/coupon"
            }
        }
    }
}
