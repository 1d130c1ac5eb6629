import QtQuick
import QtQuick.Layouts
import kit

// One hashtag's videos, three a row, under a challenge header when the tag is a challenge.
Panel {
    script: "UIHashtagThumbnailPage"
    blocksPointer: true
    dark: true
    anchors.fill: parent
    color: Theme.black

    // Under the title, the challenge header goes up with the grid as the member scrolls it. The code puts the grid
    // below the challenge header for a challenge and right below the title for any other tag.
    Item {
        objectName: "quarnoListContainer"
        anchors.fill: parent
        clip: true

        property string script: "QuarnoListContainer"
        property bool blocksPointer: true

        Rectangle {
            objectName: "TitleBlock"
            // Over the blocks that go up beneath it.
            z: 1
            y: 0
            width: parent.width
            height: 134
            color: Theme.black

            property string script: "QuarnoListContainerInfo"
            property string moveProp: "FIXED"

            RowLayout {
                anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 16; rightMargin: 16 }
                height: Theme.headerHeight
                spacing: 8

                IconButton { objectName: "btn_back"; icon: "arrow_back"; dark: true }
                Title { objectName: "label_tagName"; Layout.fillWidth: true; lines: 1; dark: true }
                IconButton { objectName: "btn_share"; icon: "share"; dark: true }
            }
        }
        Item {
            objectName: "TagBlock"
            y: 134
            width: parent.width
            height: 222

            property string script: "QuarnoListContainerInfo"

            Panel {
                objectName: "uiTagDetailInfo"
                script: "UIHashtagThumbnailDetailInfo"
                anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.margin; rightMargin: Theme.margin }
                height: 212
                radius: Theme.cardRadius
                color: Theme.alpha(Theme.white, 0.1)
                visible: false

                Thumbnail {
                    objectName: "img_hashTagProfile"
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 20 }
                    width: 168
                    height: 168
                    radius: 24
                }
                ColumnLayout {
                    anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; leftMargin: 208; rightMargin: 20; topMargin: 20; bottomMargin: 20 }
                    spacing: 4

                    Label { objectName: "label_hashTagTitle"; Layout.fillWidth: true; bold: true; lines: 1; dark: true }
                    Caption { objectName: "label_hashTagDesc"; Layout.fillWidth: true; lines: 2; dark: true }
                    Spacer {}
                    PrimaryButton { objectName: "btn_participate"; text: "챌린지 참여하기"; small: true; icon: "videocam" }
                }
            }
        }
        Item {
            objectName: "GridBlock"
            // As tall as the room below the title, which it fills once the challenge header has gone up.
            y: 134
            width: parent.width
            height: parent.height - 134

            property string script: "QuarnoListContainerInfo"
            property bool b_list: true

            Item {
                objectName: "list_thumbnail"
                anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                width: 3 * 216 + 2 * 4
                clip: true

                property string script: "UIHashtagThumbnailPageList QuarnoViewListInitMotionUGUI"
                property bool blocksPointer: true
                property string listItemRef: "Prefabs/UIMain/SNS/cells/HashtagThumbnailCell"
                property int i_wNum: 3
                property int i_xSpacing: 4
                property int i_ySpacing: 4
                property real f_endRoom: camera.reach
            }
        }
    }
    SnsCameraButton {
        id: camera
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: Theme.margin + Theme.footInset }
    }
}
