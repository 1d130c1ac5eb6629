import QtQuick
import kit

// Every boss event: the running ones and those to come.
Page {
    script: "UIBossEventListPopUp"
    title: "보스 이벤트"

    RecycleList {
        objectName: "Event_List"
        anchors.fill: parent
        padding: Theme.margin
        paddingStart: 8
        paddingEnd: 176  // the end stays clear of the banner advert
        spacing: 24
        emptyArt: "ranking"
        emptyText: "진행 중인 보스 이벤트가 없어요"
        emptyDetail: "보스가 나타나면 지도에서 알려 드릴게요."
    }
}
