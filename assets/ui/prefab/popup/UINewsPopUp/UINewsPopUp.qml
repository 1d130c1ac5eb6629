import QtQuick
import QtQuick.Layouts
import kit

Page {
    script: "UINewsPopUp"
    title: "소식"
    backName: "Close_Btn"

    // The kit's tabs colour their own labels: the chosen one in ink, as a white label would vanish on its white chip.
    Tabs {
        id: tabs
        objectName: "News_Tabs"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: Theme.gap }
        segmented: true

        Tab { objectName: "Event_Tab"; text: "이벤트"; isOn: true }
        Tab { objectName: "News_Tab"; text: "알림" }
    }
    // Both tabs share the one list; the code says which tab it shows. Like every list of the app it has an empty
    // look, worded for the tab that is empty.
    RecycleList {
        property bool newsTab: false

        objectName: "ScrollView"
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: footerRow.top; topMargin: Theme.gap }
        padding: Theme.margin
        paddingStart: 0
        spacing: 0
        emptyArt: "notice"
        emptyText: newsTab ? "받은 알림이 없어요" : "진행 중인 이벤트가 없어요"
        emptyDetail: newsTab ? "새 소식이 오면 여기에서 알려 드릴게요." : "곧 새로운 소식으로 찾아올게요."
    }
    Rectangle {
        id: footerRow
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 112
        color: Theme.card

        Divider { anchors { left: parent.left; right: parent.right; top: parent.top } }
        CheckBox {
            objectName: "Alarm_Toggle"
            anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            text: "오늘 하루 열지 않기"
            size: Theme.secondarySize
        }
    }
}
