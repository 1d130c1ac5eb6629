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
