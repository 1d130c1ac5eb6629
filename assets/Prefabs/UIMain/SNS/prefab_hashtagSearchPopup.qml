import QtQuick
import QtQuick.Layouts
import kit

// The hashtag search of the video screens: a keyword, the tags found and how often each is used.
Canvas {
    script: "UIHashtagSearchPopup"

    Panel {
        anchors.fill: parent
        blocksPointer: true
        dark: true
        color: Theme.black

        RowLayout {
            id: header
            anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 16; rightMargin: Theme.margin }
            height: Theme.headerHeight
            spacing: 8

            IconButton { objectName: "btn_back"; icon: "arrow_back"; dark: true }
            Field {
                objectName: "input_hashTag"
                Layout.fillWidth: true
                icon: "tag"
                placeholder: "해시태그 검색"
                dark: true

                IconButton { objectName: "btn_searchTag"; icon: "search"; dark: true }
            }
        }
        Item {
            objectName: "list_searchResult"
            anchors { top: header.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; topMargin: Theme.gap }
            width: 656
            clip: true

            property string script: "UIHashtagSearchPopupList QuarnoViewListInitMotionUGUI"
            property bool blocksPointer: true
            property string listItemRef: "Prefabs/UIMain/SNS/cells/HashtagSearchRow"
            property int i_wNum: 1
            property int i_ySpacing: 8
        }
        Item {
            objectName: "list_searchResultThumbnail"
            anchors { top: header.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; topMargin: Theme.gap }
            width: 3 * 238 > parent.width ? parent.width : 3 * 238
            clip: true
            visible: false

            property string script: "UIMyPageThumbnailList"
            property bool blocksPointer: true
            property int videoPopupType: 9
            property string emptyLook: "label_emptyVideo"
            property string listItemRef: "Prefabs/UIMain/SNS/UIMyPageThumbnailListItem"
            property int i_wNum: 3
            property int i_xSpacing: 3
            property int i_ySpacing: 3
        }
        EmptyState {
            objectName: "label_emptyVideo"
            anchors.centerIn: parent
            width: 560
            visible: false
            art: "video"
            text: "아직 이 태그의 영상이 없어요"
            detail: "첫 영상을 올려 태그에 참여해 보세요."
        }
        EmptyState {
            objectName: "label_emptyResult"
            anchors.centerIn: parent
            width: 560
            art: "search"
            text: "찾는 해시태그가 없어요"
            detail: "다른 낱말로 찾아보세요."
        }
    }
}
