import QtQuick
import QtQuick.Layouts
import kit

// The detail of one movement of a token, in the layout of its kind.
Dialog {
    script: "UIWalletHistoryDetailPopUp"
    title: "거래 상세"

    DetailLayout {
        objectName: "Deposit_Info"
        DetailBox { objectName: "Count_Img"; label: "입금 수량" }
        DetailBox { objectName: "DepositAddress_Img"; label: "받은 주소" }
        DetailBox { objectName: "WithDrawAddress_Img"; label: "보낸 주소" }
        DetailBox { objectName: "Fee_Img"; label: "수수료" }
        DetailBox { objectName: "Memo_Img"; label: "메모" }
    }
    DetailLayout {
        objectName: "WithDraw_Info"
        DetailBox { objectName: "Count_Img"; label: "출금 수량" }
        DetailBox { objectName: "DepositAddress_Img"; label: "받는 주소" }
        DetailBox { objectName: "WithDrawAddress_Img"; label: "보낸 주소" }
        DetailBox { objectName: "Fee_Img"; label: "수수료" }
        DetailBox { objectName: "Memo_Img"; label: "메모" }
    }
    DetailLayout {
        objectName: "Failed_Info"
        closable: false
        Label { text: "처리되지 않은 거래예요."; soft: true }
    }
    DetailLayout {
        objectName: "Mining_Info"
        DetailBox { objectName: "Count_Img"; label: "찾은 수량" }
        DetailBox { objectName: "DepositAddress_Img"; label: "받은 주소" }
        DetailBox { objectName: "Memo_Img"; label: "메모" }
    }
    DetailLayout {
        objectName: "RandomBox_Info"
        DetailBox { objectName: "Count_Img"; label: "랜덤박스 보상" }
        DetailBox { objectName: "DepositAddress_Img"; label: "받은 주소" }
        DetailBox { objectName: "Memo_Img"; label: "메모" }
    }
    DetailLayout {
        objectName: "Change_Info"
        DetailBox { objectName: "Count_Img"; label: "교환 수량" }
        DetailBox { objectName: "WithDrawAddress_Img"; label: "보낸 주소" }
        DetailBox { objectName: "Fee_Img"; label: "수수료" }
        DetailBox { objectName: "Memo_Img"; label: "메모" }
    }
}
