import QtQuick
import QtQuick.Layouts
import kit

// One of the member's coupons with the barcode that the store's till reads, and the button that uses it.
Dialog {
    script: "UIMyInventoryCouponUsingPopUp"
    title: "모바일 쿠폰"
    closable: true
    buttons: PrimaryButton { objectName: "IssueCoupon_Btn"; text: "쿠폰 사용하기" }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        UrlPicture { objectName: "Logo_RawImg"; Layout.preferredWidth: 160; Layout.preferredHeight: 160; radius: 24 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8
            Label { objectName: "Title_Text"; Layout.fillWidth: true; bold: true; lines: 2 }
            InfoRow { objectName: "UntilDate_Text"; Layout.fillWidth: true; label: "유효기간" }
        }
    }
    // White all around the bars, so that a till's reader finds them.
    Panel {
        Layout.fillWidth: true
        Layout.preferredHeight: 280
        radius: 16
        color: Theme.white
        border { width: 2; color: Theme.line }

        // 512 wide, so that screens 720, 1080 or 1440 pixels across draw each of its pixels whole.
        Picture {
            objectName: "Barcode_RawImg"
            anchors.centerIn: parent
            width: 512
            height: 232
            fit: "stretch"
            smooth: false
        }
    }
    Label { objectName: "BarcodeNumber_Text"; Layout.fillWidth: true; centered: true; bold: true; font.letterSpacing: 4 }
    Note { text: "매장에서 바코드를 보여 준 뒤 사용하기를 눌러 주세요."; icon: "info" }
}
