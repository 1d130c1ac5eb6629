import QtQuick
import QtQuick.Layouts
import kit

// One of the member's coupons: logo, name and validity, and the button that opens it while it is unused.
Card {
    script: "UICouponInventoryCell"
    width: 656
    height: 200
    padding: 24

    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 24

        UrlPicture { objectName: "Item_RawImg"; Layout.preferredWidth: 152; Layout.preferredHeight: 152; radius: 24 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8

            Label { objectName: "ItemTitle_Text"; Layout.fillWidth: true; bold: true; lines: 2 }
            RowLayout {
                spacing: 8
                Caption { text: "유효기간" }
                Caption { objectName: "ItemPeriod_Text"; Layout.fillWidth: true; lines: 1 }
            }
        }
        TapArea {
            objectName: "CouponGet_Btn"
            Layout.preferredWidth: 152
            Layout.preferredHeight: Theme.touchSize
            radius: Theme.buttonRadius

            // Its sprite says whether the coupon can still be used; a press dims it.
            Picture {
                objectName: "CouponGet_Img"
                anchors.fill: parent
                fit: "stretch"
                opacity: parent.pressed ? 0.8 : 1
            }
            Label { objectName: "ActivePanel"; anchors.centerIn: parent; text: "사용하기"; color: Theme.white; bold: true }
            Label { objectName: "InactivePanel"; anchors.centerIn: parent; text: "사용완료"; soft: true; bold: true }
        }
    }
}
