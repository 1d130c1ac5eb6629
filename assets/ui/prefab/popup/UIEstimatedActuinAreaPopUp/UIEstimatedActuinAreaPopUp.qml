import QtQuick
import QtQuick.Layouts
import kit

// The sectors that go to auction next, in the sector page's rows.
Page {
    script: "UIEstimatedActuinAreaPopUp"
    title: "경매 예정 섹터"
    backName: "Back_Btn"

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.gap }
        spacing: Theme.gap

        Note { text: "다음 경매에 나올 섹터예요. 지금 주인과 보상을 확인해 보세요."; icon: "gavel" }
        RecycleList {
            objectName: "ScrollView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gap
            emptyArt: "list"
            emptyText: "경매 예정인 섹터가 없어요"
        }
    }
}
