import QtQuick
import QtQuick.Layouts
import kit

// The phone's contacts, each with the state of its invitation, under the count of friends invited and what that earned.
Page {
    script: "UIInviteFriendPopUp"
    title: "친구 초대"
    backName: "Close_Btn"

    ColumnLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 8 }
        spacing: Theme.gap

        Card {
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                IconTile { icon: "group_add" }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4

                    Heading { objectName: "InvitationCount_Text"; text: "초대한 친구 0명"; lines: 1 }
                    SubLabel { text: "친구가 가입하면 복돈을 받아요"; lines: 1 }
                }
                ColumnLayout {
                    spacing: 0

                    Caption { Layout.alignment: Qt.AlignRight; text: "받은 포인트" }
                    Figure { objectName: "InvitationPoint_Text"; Layout.alignment: Qt.AlignRight; text: "0"; color: Theme.pointsDeep }
                }
            }
        }
        Note {
            objectName: "PermissionError_Text"
            visible: false
            tone: Theme.danger
            icon: "contacts"
            text: "주소록 권한을 허용하면 연락처의 친구를 초대할 수 있어요."
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            RecycleList {
                objectName: "ScrollView"
                anchors.fill: parent
                spacing: Theme.gap
                emptyArt: "list"
                emptyText: "초대할 연락처가 없어요"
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
}
