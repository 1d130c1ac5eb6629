import QtQuick
import QtQuick.Layouts
import kit

// One hashtag's videos, three a row, under a challenge header when the tag is a challenge.
Panel {
    id: page

    property real gridTop: 134

    script: "UIHashtagThumbnailPage"
    blocksPointer: true
    dark: true
    anchors.fill: parent
    color: Theme.black

    RowLayout {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 16; rightMargin: 16 }
        height: Theme.headerHeight
        spacing: 8

        IconButton { objectName: "btn_back"; icon: "arrow_back"; dark: true }
        Title { objectName: "label_tagName"; Layout.fillWidth: true; lines: 1; dark: true }
        IconButton { objectName: "btn_share"; icon: "share"; dark: true }
    }
    Panel {
        objectName: "uiTagDetailInfo"
        script: "UIHashtagThumbnailDetailInfo"
        anchors { left: parent.left; right: parent.right; top: header.bottom; leftMargin: Theme.margin; rightMargin: Theme.margin }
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
    Item {
        objectName: "list_thumbnail"
        anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; topMargin: page.gridTop }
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
    SnsCameraButton {
        id: camera
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: Theme.margin + Theme.footInset }
    }
}
