import QtQuick
import kit

Page {
    script: "UIEventsPopUp"
    title: "이벤트"

    RecycleList {
        objectName: "Events_List"
        anchors.fill: parent
        padding: Theme.margin
        paddingStart: 8
        spacing: 24
        // Every list has an empty look, so that a day without events does not show a blank page.
        emptyArt: "notice"
        emptyText: "진행 중인 이벤트가 없어요"
        emptyDetail: "곧 새로운 소식으로 찾아올게요."
    }
}
