import QtQuick
import QtQuick.Layouts
import kit

// The older payment barcode: two barcodes to choose from, the partner stores, and a promotion code that charges TP.
Page {
    script: "UIBarcodePopUp"
    title: "바코드 결제"
    backName: "Exit_Btn"

    ColumnLayout {
        objectName: "ButtonPanel"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: 0 }
        spacing: Theme.gap

        Card {
            dark: true
            color: Theme.brand
            spacing: 4

            SubLabel { text: "보유 포인트" }
            Figure { objectName: "LPPoint_Text"; Layout.fillWidth: true; color: Theme.white; lines: 1 }
        }
        Card {
            padding: 0
            spacing: 0

            ListRow { objectName: "CommonBarcode_Btn"; icon: "qr_code_2"; text: "QRB 통합바코드"; detail: "모든 제휴 매장에서 써요"; divider: true }
            ListRow { objectName: "Gs25Barcode_Btn"; icon: "storefront"; tone: Theme.good; text: "GS25 전용바코드"; detail: "편의점에서 써요"; divider: true }
            ListRow { objectName: "ShowAvailableStore_Btn"; icon: "map"; tone: Theme.info; text: "사용처 보기"; divider: true }
            ListRow { objectName: "QRBGiftCard_Btn"; icon: "redeem"; tone: Theme.points; text: "프로모션 코드로 충전" }
        }
        Note { objectName: "Warning_Text"; icon: "schedule" }
    }

    // The barcode over the buttons while it is valid.
    Panel {
        objectName: "BarcodePanel"
        anchors.fill: parent
        color: Theme.page
        blocksPointer: true

        ColumnLayout {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: 0 }
            spacing: Theme.gap

            Card {
                spacing: 16

                Title { objectName: "Title_Text"; Layout.fillWidth: true; lines: 1 }
                // Sharp bars on white, so that a till's reader finds them.
                Panel {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 280
                    radius: 16
                    color: Theme.white
                    border { width: 2; color: Theme.line }

                    // 512 wide, so that screens 720, 1080 or 1440 pixels across draw each of its pixels whole,
                    // and a till's reader sees even bars.
                    Picture {
                        objectName: "Barcode_Img"
                        anchors.centerIn: parent
                        width: 512
                        height: 232
                        fit: "stretch"
                        smooth: false
                    }
                }
                Label { objectName: "BarcodeNumber_Text"; centered: true; bold: true; size: Theme.titleSize; font.letterSpacing: 4 }
                Label { objectName: "Timer_Text"; centered: true; bold: true; color: Theme.brandDeep }
            }
            SecondaryButton { objectName: "BarcodeClose_Btn"; text: "닫기" }
        }
    }

    Panel {
        objectName: "PromotionPanel"
        anchors.fill: parent
        color: Theme.page
        blocksPointer: true

        ColumnLayout {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: 0 }
            spacing: Theme.gap

            Heading { text: "프로모션 코드" }
            Field { objectName: "PromotionCode_InputField"; placeholder: "코드를 입력해 주세요"; icon: "redeem" }
            Note { objectName: "Warning_Text"; icon: "info" }
            RowLayout {
                spacing: Theme.gap

                SecondaryButton { objectName: "PromotionClose_Btn"; Layout.fillWidth: true; text: "취소" }
                PrimaryButton { objectName: "Confirm_Btn"; Layout.fillWidth: true; text: "충전하기" }
            }
        }
    }
}
