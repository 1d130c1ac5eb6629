import QtQuick
import QtQuick.Layouts
import kit
import "../UIBasketBallRankingCell"

// The way into AR basketball: this round's top three and the player's own place, the round's period, the points,
// batteries and plays left today, and the start, which follows an advert.
Page {
    script: "UIBasketBallRankingPopUp"
    title: "AR 농구 대회"
    backName: "Close_Btn"
    actions: IconButton { objectName: "URL_Btn"; icon: "help_outline" }
    footer: PrimaryButton { objectName: "Start_Btn"; text: "게임 시작" }

    Scroll {
        anchors.fill: parent
        padding: Theme.margin
        paddingStart: 0
        spacing: Theme.gap

        Label { objectName: "Tutorial_Text"; Layout.fillWidth: true; color: Theme.points; size: Theme.secondarySize; text: "첫 게임은 연습 게임이에요" }
        Card {
            RowLayout {
                spacing: Theme.gap
                Picture { source: "art/coins/tp"; Layout.preferredWidth: 44; Layout.preferredHeight: 44 }
                Label { objectName: "LPPoint_Text"; Layout.fillWidth: true; bold: true }
                IconButton { objectName: "TPPlus_Btn"; icon: "add" }
                Icon { name: "battery_charging_full"; color: Theme.good; size: 44 }
                Label { objectName: "BatteryCount_Text"; bold: true }
                IconButton { objectName: "BatteryPlus_Btn"; icon: "add" }
            }
            InfoRow { objectName: "Duration_Text"; label: "기간" }
            Label { objectName: "ParticipationCnt_Text"; Layout.fillWidth: true; soft: true; size: Theme.secondarySize }
        }
        Heading { text: "TOP 3" }
        RecycleList {
            objectName: "Rank_List"
            Layout.fillHeight: false
            Layout.preferredHeight: fitLength
            scrollable: false
            spacing: Theme.gap
            emptyArt: "ranking"
            emptyText: "아직 랭킹이 없어요"
        }
        Heading { text: "나의 랭킹" }
        Card {
            RowLayout {
                spacing: Theme.gap
                Label { objectName: "MyRanking_Text"; Layout.preferredWidth: 72; horizontalAlignment: Text.AlignHCenter; bold: true; size: Theme.bodySize }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label { objectName: "MyNickname_Text"; Layout.fillWidth: true; bold: true; lines: 1 }
                    Caption { objectName: "MyID_Text"; Layout.fillWidth: true; lines: 1 }
                }
                Label { objectName: "MyScore_Text"; bold: true; color: Theme.brand }
            }
        }
    }
}
