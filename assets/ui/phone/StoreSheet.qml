import QtQuick
import QtQuick.Layouts
import kit

// The phone's own payment sheet, drawn over the app while a purchase is open.
Sheet {
    title: "결제"
    visibleCommonBG: false
    outsideName: "Outside_Btn"
    outsideColor: Theme.scrim
    buttons: [
        SecondaryButton { objectName: "Decline_Btn"; text: "결제 거절"; Layout.fillWidth: true },
        PrimaryButton { objectName: "Pay_Btn"; text: "결제하기"; Layout.fillWidth: true }
    ]

    RowLayout {
        spacing: Theme.gap

        IconTile { icon: "storefront"; tone: Theme.points }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Heading { objectName: "Product_Txt"; Layout.fillWidth: true; lines: 1 }
            SubLabel { text: "Trovi · 소모성 상품" }
        }
    }
    Divider {}
    InfoRow { objectName: "Price_Txt"; label: "결제 금액" }
    InfoRow { label: "결제 수단"; text: "테스트 카드" }
    Note { icon: "info"; text: "이 휴대폰의 스토어는 연습용이라 실제로 돈이 나가지 않아요." }
}
