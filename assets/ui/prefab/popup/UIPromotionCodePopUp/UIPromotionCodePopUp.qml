import QtQuick
import kit

// Charges TP with a promotion code. Its lowest 100 units are left for the point banner.
Dialog {
    script: "UIPromotionCodePopUp"
    art: "art/items/ticket"
    title: "프로모션 코드"
    closable: true
    closeName: "Close_Btn"
    buttons: [
        PrimaryButton { objectName: "Confirm_Btn"; text: "TP 충전하기" }
    ]

    Field { objectName: "Code_InputField"; icon: "confirmation_number"; placeholder: "코드를 입력해 주세요" }
}
