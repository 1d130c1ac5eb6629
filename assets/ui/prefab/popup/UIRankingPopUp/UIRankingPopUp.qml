import QtQuick
import QtQuick.Layouts
import kit
import "../UIBasketBallRankingCell"
import "../UIBossRankingCell"

// The rankings, a tab each: this week's AR basketball and the boss events; the sector owners' tab only where it is
// offered.
Page {
    script: "UIRankingPopUp"
    title: "랭킹"
    backName: "Back_Btn"

    Tabs {
        id: tabs
        objectName: "Ranking_Tabs"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: Theme.gap }
        segmented: true

        Tab { objectName: "ARBasketballRanking_Toggle"; text: "AR 농구" }
        Tab { objectName: "BossRanking_Toggle"; text: "보스전" }
        Tab { objectName: "SectorOwner_Toggle"; text: "섹터" }
    }

    Item {
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; margins: Theme.margin; topMargin: Theme.gap }

        ColumnLayout {
            objectName: "ARBasketballRankingPanel"
            anchors.fill: parent
            spacing: Theme.gap

            Title { objectName: "BasketballTitle_Text"; Layout.fillWidth: true; lines: 1 }
            // The caption goes with the player's own row.
            SubLabel { text: "나의 랭킹"; visible: basketballMine.visible }
            UIBasketBallRankingCell { id: basketballMine; objectName: "UIBasketBallRankingCell"; color: Theme.brandTint }
            EmptyState {
                objectName: "EventEmpty_Text"
                Layout.topMargin: 96
                art: "ranking"
            }
            RecycleList {
                objectName: "Basketball_List"
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.gap
                emptyArt: "ranking"
                emptyText: "아직 참여한 사람이 없어요"
            }
        }

        ColumnLayout {
            objectName: "BossRankingPanel"
            anchors.fill: parent
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.gap
                Title { objectName: "BossTitle_Text"; Layout.fillWidth: true; lines: 1 }
                DropDown { objectName: "BossSelect_Dropdown"; Layout.preferredWidth: 320; title: "보스 이벤트" }
            }
            SubLabel { text: "나의 랭킹"; visible: bossMine.visible }
            UIBossRankingCell { id: bossMine; objectName: "UIBossRankingCell"; color: Theme.brandTint }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                RecycleList { objectName: "Boss_List"; anchors.fill: parent; spacing: Theme.gap }
                ColumnLayout {
                    objectName: "EmptyIcon_Img"
                    anchors.centerIn: parent
                    visible: false
                    spacing: Theme.gap
                    Picture { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 240; Layout.preferredHeight: 240; source: "art/empty/ranking" }
                    Heading { objectName: "EventEmpty_Label"; Layout.alignment: Qt.AlignHCenter; horizontalAlignment: Text.AlignHCenter }
                }
            }
        }

        ColumnLayout {
            objectName: "SectorOwnerPanel"
            anchors.fill: parent
            spacing: Theme.gap

            Title { objectName: "SectorTitle_Text"; Layout.fillWidth: true; lines: 1 }
            Note { objectName: "SectorNotice_Text"; Layout.fillWidth: true; icon: "campaign"; visible: text !== "" }
            RecycleList {
                objectName: "Sector_List"
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.gap
                emptyArt: "ranking"
                emptyText: "아직 섹터를 가진 사람이 없어요"
            }
        }
    }
}
