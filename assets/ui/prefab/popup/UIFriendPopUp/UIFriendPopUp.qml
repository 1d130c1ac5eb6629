import QtQuick
import QtQuick.Layouts
import kit

// Friends in two tabs: finding members by nickname, and inviting contacts.
Page {
    script: "UIFriendPopUp"
    title: "친구"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Tabs {
            objectName: "Friend_Tabs"
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Tab { objectName: "FriendSearch_Toggle"; text: "친구 찾기" }
            Tab { objectName: "FriendInvitation_Toggle"; text: "친구 초대" }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                objectName: "FriendSearch_Panel"
                anchors.fill: parent
                spacing: Theme.gap
                visible: false

                Field {
                    objectName: "NicknameInputField"
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    icon: "search"
                    placeholder: "닉네임으로 찾기"
                    characterLimit: 20
                    TextButton { objectName: "NicknameSearch_Btn"; text: "검색" }
                }
                RecycleList {
                    objectName: "ScrollView"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    paddingSides: Theme.margin
                    emptyArt: "search"
                    emptyText: "닉네임을 검색해 보세요"
                }
            }
            Item {
                objectName: "FriendInvitation_Panel"
                anchors.fill: parent
                visible: false

                EmptyState {
                    anchors.centerIn: parent
                    art: "notice"
                    text: "연락처의 친구를 초대해 보세요"
                    detail: "초대한 친구가 가입하면 보상을 받아요."
                }
            }
        }
    }
}
