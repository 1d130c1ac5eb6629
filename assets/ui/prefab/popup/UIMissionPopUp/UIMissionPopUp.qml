import QtQuick
import QtQuick.Layouts
import kit

Page {
    script: "UIMissionPopUp"
    title: "미션"

    RowLayout {
        id: balances
        anchors { left: parent.left; right: parent.right; margins: Theme.margin }
        spacing: Theme.gap

        Balance {
            objectName: "LPHistory_Btn"
            Layout.preferredWidth: 360
            art: "art/coins/tp"
            label: "내 포인트"
            valueName: "LP_Text"
            actionIcon: "chevron_right"
        }
        Balance {
            objectName: "Battery_Btn"
            Layout.preferredWidth: 280
            art: "art/items/battery"
            label: "배터리"
            valueName: "Battery_Text"
            actionIcon: "add_circle"
        }
    }
    RecycleList {
        objectName: "Mission_List"
        anchors { fill: parent; topMargin: balances.height + Theme.gap }
        padding: Theme.margin
        paddingStart: 8
        spacing: Theme.gap
    }
    EmptyState {
        objectName: "MissionEmptyText"
        anchors { centerIn: parent; verticalCenterOffset: (balances.height + Theme.gap) / 2 }
        width: parent.width - 2 * Theme.margin
        visible: false
        art: "list"
        text: "진행 중인 미션이 없어요"
    }
}
