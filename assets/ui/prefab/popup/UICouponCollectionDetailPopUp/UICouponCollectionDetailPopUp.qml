import QtQuick
import QtQuick.Layouts
import kit

// A coupon of the coupon book at full size: the pieces held in their places over its picture, what it gives, and
// the button that claims it once every piece is held.
Dialog {
    script: "UICouponCollectionDetailPopUp"
    closable: true
    buttons: PrimaryButton { objectName: "GetCoupon_Btn"; text: "쿠폰 받기"; icon: "redeem" }

    Title { objectName: "Title_Text"; Layout.fillWidth: true; centered: true; lines: 2 }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 8
        SubLabel { text: "남은 수량" }
        Label { objectName: "CouponTotalCount_Text"; bold: true; color: Theme.brandDeep }
    }
    Item {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 400
        Layout.preferredHeight: 400

        UrlPicture { objectName: "ItemBG_RawImg"; anchors.fill: parent; radius: Theme.cardRadius; opacity: 0.3 }
        Grid {
            anchors.fill: parent
            columns: 2
            spacing: 4

            UrlPicture { objectName: "Piece_1"; width: 198; height: 198; radius: 16 }
            UrlPicture { objectName: "Piece_2"; width: 198; height: 198; radius: 16 }
            UrlPicture { objectName: "Piece_3"; width: 198; height: 198; radius: 16 }
            UrlPicture { objectName: "Piece_4"; width: 198; height: 198; radius: 16 }
        }
    }
    Label { objectName: "Description_Text"; Layout.fillWidth: true; soft: true; size: Theme.secondarySize; centered: true }
}
