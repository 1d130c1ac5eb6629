import QtQuick
import QtQuick.Layouts
import kit

Page {
    script: "SampleRanking"
    title: "전국 랭킹"
    color: Theme.card
    actions: Badge { text: "100,000명"; Layout.rightMargin: Theme.gap }
    footer: RowLayout {
        spacing: Theme.gap

        SecondaryButton { objectName: "Top_Btn"; text: "맨 위로"; Layout.fillWidth: true }
        PrimaryButton { objectName: "Mine_Btn"; text: "내 순위 보기"; Layout.fillWidth: true }
    }

    RecycleList { objectName: "Ranking"; anchors.fill: parent }
}
