import QtQuick
import QtQuick.Layouts
import kit

// The older my page's token section: one of three popups, by the member's wallet.
Canvas {
    script: "UIMyPage_tokenHistory"
    sortingOrder: 9

    TokenPopup {
        objectName: "tokenPopup0"
        script: "UIMyPage_tokenPopup0"
        title: "지갑 주소 등록"

        Field { objectName: "input_walletAddress"; icon: "account_balance_wallet"; placeholder: "0x로 시작하는 지갑 주소" }
        RowLayout {
            spacing: Theme.gap
            SecondaryButton { objectName: "btn_hotwoRegisterWallet"; Layout.fillWidth: true; text: "지갑 만드는 법" }
            PrimaryButton { objectName: "btn_registerWallet"; Layout.fillWidth: true; text: "등록하기" }
        }
    }
    TokenPopup {
        objectName: "tokenPopup1"
        script: "UIMypage_tokenPopup1"
        title: "QRB 출금 신청"

        Field { objectName: "input_myWalletAddress"; icon: "account_balance_wallet"; readOnly: true }
        Field {
            objectName: "input_callPayment"
            icon: "toll"
            placeholder: "출금할 QRB"
            Caption { objectName: "label_convertInput" }
        }
        PrimaryButton { objectName: "btn_callPayment"; text: "출금 신청" }
    }
    TokenPopup {
        objectName: "tokenPopup2"
        script: "UIMypage_tokenPopup2"
        title: "QRB 출금 신청"

        Card {
            Label { objectName: "label_callPaymentStatus"; centered: true; bold: true }
        }
    }
}
