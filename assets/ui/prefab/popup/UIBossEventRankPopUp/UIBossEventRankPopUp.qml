import QtQuick
import QtQuick.Layouts
import kit
import "../UIBossRankingCell"

// The whole ranking of one boss event, the player's own row first.
Page {
    script: "UIBossEventRankPopUp"
    title: "보스 랭킹"
    backName: "Close_Btn"
    footer: PrimaryButton { objectName: "Reward_Btn"; text: "랭킹 보상 안내"; icon: "redeem" }

    ColumnLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 8 }
        spacing: Theme.gap

        Panel {
            Layout.fillWidth: true
            Layout.preferredHeight: width * 280 / 656
            radius: Theme.cardRadius
            color: Theme.line
            Icon { anchors.centerIn: parent; name: "image"; size: 72; color: Theme.faintInk }
            UrlPicture { objectName: "Banner_Img"; anchors.fill: parent; radius: Theme.cardRadius }
        }
        RowLayout {
            spacing: Theme.gap
            Picture { objectName: "BossIcon_Img"; Layout.preferredWidth: 96; Layout.preferredHeight: 96; source: "art/pins/boss" }
            Title { objectName: "Title_Text"; Layout.fillWidth: true; lines: 2 }
        }
        SubLabel { text: "나의 랭킹" }
        UIBossRankingCell { objectName: "MyRankCell"; color: Theme.brandTint }
        SubLabel { Layout.topMargin: 8; text: "전체 랭킹" }
        RecycleList {
            objectName: "Rank_List"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gap
            emptyArt: "ranking"
            emptyText: "아직 참여한 사람이 없어요"
        }
    }
}
