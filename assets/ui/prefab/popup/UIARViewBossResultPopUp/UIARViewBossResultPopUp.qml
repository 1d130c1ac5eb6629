import QtQuick
import QtQuick.Layouts
import kit

// A boss event's score sheet: the total, its parts, the best score and the rank with its move.
Popup {
    id: popup

    script: "UIARViewBossResultPopUp"
    dark: true

    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        height: column.implicitHeight + 2 * Theme.margin
        radius: Theme.cardRadius
        color: Theme.darkCard
        scale: 0.85 + 0.15 * popup.entrance

        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: Theme.gap

            ColumnLayout {
                objectName: "ResultSuccess_Obj"
                Layout.fillWidth: true
                spacing: 8
                Picture { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 160; Layout.preferredHeight: 160; source: "art/items/trophy" }
                Label { Layout.fillWidth: true; centered: true; text: "보스 퇴치 성공!"; color: Theme.points; bold: true; size: Theme.titleSize }
            }
            ColumnLayout {
                objectName: "ResultFail_Obj"
                Layout.fillWidth: true
                spacing: 8
                Pibbo { Layout.alignment: Qt.AlignHCenter; pose: "sad"; size: 160 }
                Label { Layout.fillWidth: true; centered: true; text: "보스가 도망갔어요"; color: Theme.darkSoftInk; bold: true; size: Theme.titleSize }
            }
            ColumnLayout {
                objectName: "ResultContentBG"
                Layout.fillWidth: true
                spacing: 12

                SubLabel { Layout.fillWidth: true; centered: true; text: "이번 점수" }
                Label { objectName: "CurrentTotalScore_Text"; Layout.fillWidth: true; centered: true; bold: true; size: Theme.heroSize; color: Theme.white }
                Divider {}
                Label { objectName: "GetScore_Text"; Layout.fillWidth: true; size: Theme.secondarySize }
                Label { objectName: "TimeScore_Text"; Layout.fillWidth: true; size: Theme.secondarySize }
                Label { objectName: "NearBonusScore_Text"; Layout.fillWidth: true; size: Theme.secondarySize }
                Label { objectName: "TotalCatchingCount_Text"; Layout.fillWidth: true; size: Theme.secondarySize }
                Divider {}
                RowLayout {
                    spacing: Theme.gap
                    SubLabel { text: "최고 점수" }
                    Label { objectName: "BestScore_Text"; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight; bold: true }
                }
                RowLayout {
                    spacing: Theme.gap
                    SubLabel { text: "나의 랭킹" }
                    Item { Layout.fillWidth: true }
                    Picture { objectName: "MyRankArrow_Img"; Layout.preferredWidth: 40; Layout.preferredHeight: 40 }
                    Label { objectName: "MyRanking_Text"; bold: true; color: Theme.points }
                }
            }
            PrimaryButton { objectName: "Confirm_Btn"; Layout.fillWidth: true; text: "확인" }
        }
    }
}
