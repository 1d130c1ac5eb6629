import QtQuick
import QtQuick.Layouts
import kit

// A name search among the invitation page's contacts.
Page {
    script: "UIInviteSearchPopup"
    title: "연락처 찾기"
    backName: "btn_back"
    visibleCommonBG: false

    ColumnLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 8 }
        spacing: Theme.gap

        // The field's frame, which fades in as the search opens.
        Item {
            objectName: "img_searchFieldBG"
            Layout.fillWidth: true
            implicitHeight: nickField.implicitHeight

            Field { id: nickField; objectName: "input_friendNick"; anchors.fill: parent; icon: "search"; placeholder: "친구 이름" }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                objectName: "list_searchResult"
                anchors.fill: parent
                clip: true

                property string script: "QuarnoViewListUGUI"
                property bool blocksPointer: true
                property string listItemRef: "Prefabs/UIMain/SNS/prefab_inviteSearchListItem"
                property int i_wNum: 1
                property int i_ySpacing: 16
            }
            EmptyState { objectName: "label_emptyResult"; anchors.centerIn: parent; text: "찾는 연락처가 없어요" }
        }
    }
}
