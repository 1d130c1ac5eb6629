import QtQuick
import QtQuick.Layouts
import kit

Page {
    script: "UIVipInfoPopUp"
    title: "VIP 등급"
    backName: "Close_Btn"

    Scroll {
        objectName: "Body"
        anchors.fill: parent
        padding: Theme.margin
        paddingStart: 0
        spacing: Theme.gap

        Card {
            objectName: "Grade_Card"
            dark: true
            spacing: 8

            Label { objectName: "CurLevel_Text"; size: Theme.secondarySize; bold: true; centered: true }
        }
        Card {
            objectName: "Counter_Card"
            spacing: 8

            Heading { text: "레벨업 조건" }
            Item {
                Layout.fillWidth: true
                implicitHeight: titles.implicitHeight

                ColumnLayout {
                    objectName: "Gauge_Group"
                    anchors { left: titles.right; right: parent.right }
                    spacing: 0

                    CounterGauge { objectName: "MonsterHunting_Slider" }
                    CounterGauge { objectName: "CoinMining_Slider" }
                    CounterGauge { objectName: "BatteryBuy_Slider" }
                    CounterGauge { objectName: "BasketBallPlay_Slider" }
                    CounterGauge { objectName: "Heart_Slider" }
                }
                ColumnLayout {
                    id: titles
                    objectName: "Title_Group"
                    width: 232
                    spacing: 0

                    CounterTitle { objectName: "MonsterHunting_Text"; text: "몬스터 헌팅"; art: "art/items/trophy" }
                    CounterTitle { objectName: "CoinMining_Text"; text: "토큰 찾기"; art: "art/items/coin_pile" }
                    CounterTitle { objectName: "BatteryBuy_Text"; text: "배터리 구매"; art: "art/items/battery" }
                    CounterTitle { objectName: "BasketBallPlay_Text"; text: "AR 농구"; art: "art/items/basketball" }
                    CounterTitle { objectName: "Heart_Text"; text: "하트 보내기"; art: "art/items/heart" }
                }
            }
        }
        Card {
            objectName: "Benefit_Card"
            padding: Theme.gap
            spacing: 0

            Item {
                Layout.fillWidth: true
                implicitHeight: Theme.touchSize

                IconButton { objectName: "Prev_Btn"; icon: "chevron_left" }
                Heading { objectName: "BenefitTitle_Text"; anchors.centerIn: parent }
                IconButton { objectName: "Next_Btn"; anchors.right: parent.right; icon: "chevron_right" }
            }
            Card {
                Layout.margins: Theme.gap
                Layout.topMargin: 8
                color: Theme.brandTint
                padding: 24

                RowLayout {
                    Layout.minimumHeight: 176
                    spacing: 24

                    Picture { objectName: "VIP_Img"; Layout.preferredWidth: 144; Layout.preferredHeight: 144 }
                    Label { objectName: "BenefitDesc_Text"; Layout.fillWidth: true; size: Theme.secondarySize }
                }
            }
        }
    }
}
