import QtQuick
import QtQuick.Layouts
import kit

// One of the member's coupons: logo, title and validity, and the button that has it issued.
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
}
