import QtQuick
import QtQuick.Layouts
import kit

// The older screens' invitation page: the friends invited and the points earned, then every contact of the phone.
Page {
    script: "UIInviteFriendPopup"
    title: "친구 초대하고 복돈 받기"
    backName: "btn_back"
    visibleCommonBG: false
    actions: IconButton { objectName: "btn_refreshAddressbook"; icon: "refresh" }

    property bool b_includePhoto: true

    ColumnLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 8 }
        spacing: Theme.gap

        Card {
            objectName: "tran_inviteInfoArea"
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                IconTile { icon: "redeem"; tone: Theme.points }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4

                    Heading { objectName: "label_invitedFriendCnt"; text: "초대한 친구 0명"; lines: 1 }
                    SubLabel { text: "친구가 가입하면 보상을 받아요"; lines: 1 }
                }
                ColumnLayout {
                    spacing: 0

                    Caption { Layout.alignment: Qt.AlignRight; text: "받은 LP" }
                    Figure { objectName: "label_inviteFriendPoint"; Layout.alignment: Qt.AlignRight; text: "0"; color: Theme.pointsDeep }
                }
            }
        }
        Card {
            objectName: "tran_searchInviteArea"
            tappable: false
            padding: Theme.gap
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Icon { name: "search"; color: Theme.softInk }
                SubLabel { Layout.fillWidth: true; text: "이름으로 연락처 찾기"; lines: 1 }
                SecondaryButton { objectName: "btn_searchFriend"; small: true; text: "찾기" }
            }
        }
        Note { objectName: "label_inviteGuide"; icon: "sms"; text: "초대 문자를 받은 친구가 가입하면 버튼이 '보상 받기'로 바뀌어요." }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                objectName: "list_invites"
                anchors.fill: parent
                clip: true

                property string script: "QuarnoViewListUGUI QuarnoViewListInitMotionUGUI"
                property bool blocksPointer: true
                property string listItemRef: "Prefabs/UIMain/SNS/prefab_inviteFriendListItem"
                property int i_wNum: 1
                property int i_ySpacing: 16
            }
            EmptyState {
                objectName: "label_emptyResult"
                anchors.centerIn: parent
                art: "list"
                text: "초대할 연락처가 없어요"
                detail: "주소록에 친구를 추가한 뒤 새로고침해 보세요."
            }
        }
    }
}
