import QtQuick
import QtQuick.Layouts
import kit

// An advert comes before the reward: watch it, or see the prizes' chances first.
Dialog {
    script: "UIADNoticePopUp"
    art: "art/pibbo/happy"
    closable: true
    closeName: "Exit_Btn"
    buttons: [
        SecondaryButton { objectName: "Probability_Btn"; text: "확률 보기"; neutral: true },
        PrimaryButton { objectName: "ADWatch_Btn"; text: "광고 보기"; icon: "play_circle" }
    ]

    Label { objectName: "Message_Text"; centered: true; lines: 6 }
}
