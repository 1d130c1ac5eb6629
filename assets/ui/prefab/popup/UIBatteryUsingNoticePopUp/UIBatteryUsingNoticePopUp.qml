import QtQuick
import QtQuick.Layouts
import kit

Dialog {
    id: popup

    // Its notice has yellow words, which need a dark card.
    property bool fixedMonster: false

    script: "UIBatteryUsingNoticePopUp"
    dark: fixedMonster
    buttons: [
        SecondaryButton { objectName: "No_Button"; text: "아니오"; neutral: true },
        PrimaryButton {
            objectName: "Yes_Button"
            text: "예"

            Item { objectName: "TutorialArrowPos"; x: parent.width * 0.8; y: 40 }
        }
    ]

    Title { objectName: "Title_Text"; centered: true }
    Label { objectName: "Notice_Text"; centered: true }
    TextButton { objectName: "URL_Button"; Layout.alignment: Qt.AlignHCenter; text: "게임 방법 보기"; icon: "help_outline" }
    Note { objectName: "Tutorial_Text"; visible: false; tone: Theme.brand }
}
