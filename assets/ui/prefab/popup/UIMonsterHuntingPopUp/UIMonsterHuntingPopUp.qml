import QtQuick
import QtQuick.Layouts
import kit
import "../UIMapPopUp"

Sheet {
    id: popup

    script: "UIMonsterHuntingPopUp"
    title: "몬스터 발견!"
    closeName: "Back_Btn"
    buttons: PrimaryButton {
        objectName: "Start_Btn"

        Row {
            anchors.centerIn: parent
            spacing: 12

            Heading { text: "사냥 시작"; color: Theme.white }
            Picture { anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44; source: "art/items/battery" }
            Heading { objectName: "UsingBattery_Text"; color: Theme.white }
        }
    }

    component Term: Panel {
        id: term
        property string icon
        property string textName
        property color tone

        Layout.fillWidth: true
        implicitHeight: Theme.touchSize
        radius: Theme.buttonRadius
        color: Theme.alpha(tone, 0.1)

        RowLayout {
            anchors.centerIn: parent
            spacing: 12
            Icon { name: term.icon; size: Theme.titleSize; color: term.tone }
            Heading { objectName: term.textName; bottomPadding: 2 }
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 376
        radius: Theme.cardRadius
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.brandLight }
            GradientStop { position: 1; color: Theme.brandTint }
        }

        Picture { anchors.centerIn: stand; width: 368; height: 368; source: "art/particles/rays"; opacity: 0.6 }
        Item {
            id: stand
            anchors.horizontalCenter: parent.horizontalCenter
            y: 48
            width: 280
            height: 280
            scale: 0.6 + 0.4 * popup.entrance

            Picture { objectName: "Monster_Img"; anchors.centerIn: parent }
        }
    }
    RowLayout {
        spacing: Theme.gap
        Term { icon: "favorite"; tone: Theme.danger; textName: "HP_Text" }
        Term { icon: "timer"; tone: Theme.info; textName: "LimitTime_Text" }
    }
    Card {
        color: Theme.pointsTint
        radius: Theme.buttonRadius
        padding: 24

        RowLayout {
            spacing: 12
            Heading { Layout.fillWidth: true; text: "잡으면 받는 포인트" }
            Picture { source: "art/coins/tp"; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
            Figure { objectName: "Reward_Text"; color: Theme.pointsDeep; bottomPadding: 4 }
        }
    }
    SubLabel { text: "내 포인트와 배터리"; topPadding: 8 }
    RowLayout {
        spacing: Theme.gap
        Balance { objectName: "TPPlus_Btn"; art: "art/coins/tp"; textName: "LPPoint_Text" }
        Balance { objectName: "BatteryPlus_Btn"; art: "art/items/battery"; textName: "BatteryCount_Text" }
    }
}
