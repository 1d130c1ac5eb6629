import QtQuick
import QtQuick.Layouts
import kit

// One row of the basketball ranking: the medal or the place, the member, and the best score. The player's own row is
// marked instead of medalled.
Card {
    script: "UIBasketBallRankingCell"
    padding: 20

    RowLayout {
        spacing: Theme.gap
        Item {
            Layout.preferredWidth: 72
            Layout.preferredHeight: 72
            Picture { objectName: "Rank_Img"; anchors.fill: parent }
            // The own row's place shrinks to fit the medal's room.
            Label {
                objectName: "MyRank_Text"
                anchors.fill: parent
                centered: true
                bold: true
                lines: 1
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.captionSize
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Label { objectName: "NickName_Text"; Layout.fillWidth: true; bold: true; lines: 1 }
            Caption { objectName: "Id_Text"; Layout.fillWidth: true; lines: 1 }
        }
        Label { objectName: "Score_Text"; bold: true; color: Theme.brand }
        Badge { objectName: "MyRanking_Panel"; text: "나"; tone: Theme.brand }
    }
}
