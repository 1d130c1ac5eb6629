import QtQuick
import QtQuick.Layouts
import kit

Dialog {
    art: "art/pibbo/happy"
    title: "몽글이를 잡았어요!"
    closable: true
    buttons: [
        SecondaryButton { objectName: "Home_Btn"; text: "그만하기"; neutral: true },
        PrimaryButton { objectName: "Again_Btn"; text: "한 번 더" }
    ]

    Figure { text: "+120 LP"; centered: true; color: Theme.brand }
    Label { text: "오늘 두 마리만 더 잡으면\n랜덤 박스를 받을 수 있어요."; centered: true; soft: true }
}
