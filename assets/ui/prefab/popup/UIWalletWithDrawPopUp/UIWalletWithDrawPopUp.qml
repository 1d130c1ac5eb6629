import QtQuick
import QtQuick.Layouts
import kit
import "../WalletWizard"

Page {
    script: "UIWalletWithDrawPopUp"
    title: "토큰 출금"
    back: false
    color: Theme.card

    // A line of the confirmation: what it is, and its "Text".
    component Line: ColumnLayout {
        property string label
        Layout.fillWidth: true
        spacing: 4
        SubLabel { text: parent.label }
        Label { objectName: "Text"; Layout.fillWidth: true; bold: true; wrapMode: Text.WrapAnywhere }
    }
    component Balance: Card {
        objectName: "CurrentTokenBack_Img"
        color: Theme.brandTint
        RowLayout {
            spacing: Theme.gap
            Label { objectName: "TokenName_Text"; Layout.fillWidth: true; bold: true; color: Theme.brandDeep }
            Figure { objectName: "Text" }
        }
        SubLabel { objectName: "TransferFee_Text" }
    }

    WizardStep {
        objectName: "Step_1"
        number: 1
        steps: 4
        question: "얼마를 어디로\n보낼까요?"
        actionName: "WithDraw_Btn"

        Balance {}
        Heading { text: "보낼 수량" }
        Field { objectName: "Count_InputField"; icon: "toll"; placeholder: "0" }
        Heading { text: "받을 지갑 주소" }
        Field { objectName: "Address_InputField"; icon: "account_balance_wallet"; placeholder: "지갑 주소" }
        Heading { text: "메모" }
        Field { objectName: "Memo_InputField"; icon: "edit_note"; placeholder: "선택 입력" }
    }
    WizardStep {
        objectName: "Step_2"
        number: 2
        steps: 4
        question: "보내기 전에\n한 번 더 확인해 주세요"
        actionName: "Next_Btn"

        Balance {}
        Card {
            spacing: 24
            Line { objectName: "TokenInfo_Text"; label: "거래" }
            Divider {}
            Line { objectName: "DepositAddress_Text"; label: "받을 주소" }
            Divider {}
            Line { objectName: "WithDrawAddress_Text"; label: "보내는 내 지갑" }
        }
    }
    PasswordStep {
        objectName: "Step_3"
        number: 3
        steps: 4
    }
    CodeStep {
        objectName: "Step_4"
        number: 4
        steps: 4
        action: "출금하기"
    }
}
