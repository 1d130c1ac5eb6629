import QtQuick
import QtQuick.Layouts
import kit
import "../UIBossRankingCell"

// The start of a boss hunt: the event and its boss, the top three, the player's own rank and the entries left.
Page {
    script: "UIBossStartPopUp"
    title: "보스 이벤트"
    actions: IconButton { objectName: "Rule_Btn"; icon: "help_outline" }
    footer: PrimaryButton { objectName: "Start_Btn"; text: "보스 사냥 시작" }

    Scroll {
        objectName: "Body"
        anchors.fill: parent
        padding: Theme.margin
        paddingStart: 0
        spacing: Theme.gap

        Card {
            color: Theme.darkCard
            dark: true
            RowLayout {
                spacing: Theme.gap
                Picture { objectName: "BossIcon_Img"; Layout.preferredWidth: 160; Layout.preferredHeight: 160; source: "art/pins/boss" }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Title { objectName: "MonsterName_Text"; Layout.fillWidth: true; lines: 1 }
                    Label { objectName: "MonsterHP_Text"; color: Theme.danger; bold: true }
                    Caption { objectName: "LimitTime_Text" }
                    Caption { objectName: "SuccessCount_Text" }
                }
            }
        }
        Note { objectName: "TicketCount_Text"; icon: "confirmation_number"; tone: Theme.brand }
        Card {
            InfoRow { objectName: "Location_Text"; label: "매장" }
            InfoRow { objectName: "Duration_Text"; label: "기간" }
            Label { objectName: "MonsterLocation_Text"; Layout.fillWidth: true; soft: true; size: Theme.secondarySize }
        }
        Heading { text: "이벤트 랭킹" }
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
        UIBossRankingCell { objectName: "MyRankCell" }
    }
}
