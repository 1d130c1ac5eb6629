import QtQuick
import QtQuick.Layouts
import kit

// The phone's contacts, listed as they are.
Page {
    script: "UIFriendInviteTestPopUp"
    title: "연락처"
    backName: "Close_Btn"

    Item {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 8 }

        RecycleList {
            objectName: "ScrollView"
            anchors.fill: parent
            spacing: Theme.gap
            emptyArt: "list"
            emptyText: "연락처가 없어요"
            emptyDetail: "주소록에 친구를 추가해 보세요."
        }
        TapArea {
            objectName: "Block_Object"
            anchors.fill: parent
            visible: false

            Spinner { anchors.centerIn: parent }
        }
    }
}
