import QtQuick
import kit

// Every boss event: the running ones and those to come.
Page {
    script: "UIBossEventListPopUp"
    title: "보스 이벤트"

    RecycleList { objectName: "Event_List"; anchors.fill: parent; padding: Theme.margin; paddingStart: 8; paddingEnd: 176; spacing: 24 }  // the end stays clear of the banner advert
    EmptyState {
        objectName: "Empty_Obj"
        anchors.centerIn: parent
        art: "ranking"
        text: "진행 중인 보스 이벤트가 없어요"
        detail: "보스가 나타나면 지도에서 알려 드릴게요."
    }
    Spinner { objectName: "Loading_Obj"; anchors.centerIn: parent; visible: false }
}
