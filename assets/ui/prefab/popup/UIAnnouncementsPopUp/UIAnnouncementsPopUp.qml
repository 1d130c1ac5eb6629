import QtQuick
import QtQuick.Layouts
import kit

Page {
    script: "UIAnnouncementsPopUp"
    title: "공지사항"

    RecycleList {
        objectName: "Announcement_List"
        anchors.fill: parent
        padding: Theme.margin
        paddingStart: 0
        spacing: Theme.gap
        // Every list has an empty look: an empty or refused first page would otherwise leave a blank page.
        emptyArt: "notice"
        emptyText: "아직 공지사항이 없어요"
        emptyDetail: "새 소식이 생기면 여기에 알려 드릴게요."
    }
}
