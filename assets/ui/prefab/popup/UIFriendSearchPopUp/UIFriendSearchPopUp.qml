import QtQuick
import QtQuick.Layouts
import kit

// The members the player follows, or those whose nickname holds the searched text.
Page {
    script: "UIFriendSearchPopUp"
    title: "친구 검색"
    actions: [ SubLabel { objectName: "Count_Text"; Layout.rightMargin: Theme.gap } ]

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Field {
            objectName: "Search_Input"
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            icon: "search"
            placeholder: "닉네임으로 찾기"
            characterLimit: 20
            TextButton { objectName: "Search_Btn"; text: "검색" }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            RecycleList { objectName: "ScrollView"; anchors.fill: parent; paddingSides: Theme.margin }
            EmptyState {
                objectName: "Empty_Text"
                anchors.centerIn: parent
                art: "search"
                text: "찾는 친구가 없어요"
                detail: "다른 닉네임으로 검색해 보세요."
                visible: false
            }
        }
    }
}
