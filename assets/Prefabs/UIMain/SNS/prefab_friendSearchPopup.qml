import QtQuick
import QtQuick.Layouts
import kit

// Finds members by nickname, each with a follow button; the invite button asks friends from the contacts.
Page {
    script: "UIFriendSearchPopup"
    title: "친구찾기"
    backName: "btn_back"
    color: Theme.page
    visibleCommonBG: false

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            objectName: "rect_searchArea"
            Layout.fillWidth: true
            Layout.margins: Theme.margin
            spacing: Theme.gap

            Field { objectName: "input_hashTag"; icon: "search"; placeholder: "닉네임으로 찾기"; Layout.fillWidth: true }
            PrimaryButton { objectName: "btn_searchTag"; text: "검색"; Layout.preferredWidth: 144 }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.bottomMargin: 8
            SubLabel { objectName: "label_findFriendCount"; text: "0명"; Layout.fillWidth: true }
            TextButton { objectName: "btn_inviteFriendPopup"; text: "연락처로 친구 초대" }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                objectName: "list_searchResult"
                anchors.fill: parent
                clip: true

                property string script: "QuarnoViewListUGUI QuarnoViewListInitMotionUGUI"
                property bool blocksPointer: true
                property string listItemRef: "Prefabs/UIMain/SNS/UIFriendSearchPopupListItem"
                property int i_wNum: 1
            }
            EmptyState {
                objectName: "label_emptyResult"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 64 }
                art: "search"
                text: "찾는 친구가 없어요"
                detail: "닉네임을 다시 확인해 보세요."
            }
        }
    }
}
