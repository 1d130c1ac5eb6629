import QtQuick
import QtQuick.Layouts
import kit

// How many of the summoned monsters the player has caught since they last came.
Dialog {
    script: "UILPBonusPopUp"
    title: "소환 몬스터 보너스"
    art: "art/coins/tp"
    buttons: PrimaryButton { objectName: "No_Btn"; text: "확인" }

    Label { centered: true; soft: true; text: "소환 몬스터를 잡을 때마다\n포인트를 받아요.\n모두 잡으면 다음 소환을 기다려 주세요." }
    Card {
        objectName: "Slider_Group"
        color: Theme.pointsTint
        padding: 24
        spacing: 12

        // {0} caught of {1}.
        Heading { objectName: "Bonus_Text"; text: "잡은 소환 몬스터 {0} / {1}" }
        ProgressBar { objectName: "Bonus_Slider"; tone: Theme.points }
    }
}
