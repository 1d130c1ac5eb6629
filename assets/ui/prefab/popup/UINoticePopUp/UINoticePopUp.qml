import QtQuick
import kit

Dialog {
    script: "UINoticePopUp"
    title: "알림"
    closable: true
    closeName: "Exit_Btn"
    buttons: [
        SecondaryButton { objectName: "No_Btn"; text: "아니오"; neutral: true },
        PrimaryButton { objectName: "Yes_Btn"; text: "확인" }
    ]

    Label { objectName: "Message_Text"; centered: true; lines: 22 }
}
