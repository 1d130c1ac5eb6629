import QtQuick
import QtQuick.Layouts
import kit

// The column beside a spread video and the words at its foot.
Item {
    id: menus

    property string script: "UISpreadVideoListItemRightMenus"
    property bool dark: true

    anchors.fill: parent

    ColumnLayout {
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: Theme.gap; bottomMargin: 296 }
        spacing: Theme.gap

        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 104
            implicitHeight: 120

            Thumbnail {
                objectName: "profileImgLoader"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96
                height: 96
                radius: 48
                border.width: 3
                border.color: Theme.white
            }
            TapArea { objectName: "btn_profile"; anchors.fill: parent; blocksPointer: true }
            Rectangle {
                objectName: "img_following"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 40
                height: 40
                radius: 20
                color: Theme.danger
                Icon { anchors.centerIn: parent; name: "add"; size: 32; color: Theme.white }
            }
        }
        MenuCount {
            counter: "label_likeCnt"
            ToggleArea {
                objectName: "toggle_favorite"
                script: "QuarnoElasticScaleUGUI"
                property var aniXCurve: [[0, 1], [0.2, 1.24], [0.45, 0.9], [0.7, 1.05], [1, 1]]
                property var aniYCurve: [[0, 1], [0.2, 0.84], [0.45, 1.12], [0.7, 0.97], [1, 1]]
                grouped: false
                anchors.fill: parent
                blocksPointer: true
                Icon { anchors.centerIn: parent; name: "favorite_border"; size: 64; overPicture: true; visible: !parent.isOn }
                Icon { objectName: "img_toggleFavorite"; anchors.centerIn: parent; name: "favorite"; size: 64; color: Theme.danger }
            }
        }
        MenuCount {
            counter: "label_commentCnt"
            IconButton { objectName: "btn_comment"; anchors.fill: parent; icon: "chat_bubble"; size: 56; dark: true; blocksPointer: true }
        }
        MenuCount {
            counter: "label_shareCnt"
            IconButton { objectName: "btn_share"; anchors.fill: parent; icon: "share"; size: 56; dark: true; blocksPointer: true }
        }
        IconButton { objectName: "btn_makeDuet"; Layout.alignment: Qt.AlignHCenter; icon: "switch_video"; size: 56; dark: true; blocksPointer: true }
        IconButton { objectName: "btn_delete"; Layout.alignment: Qt.AlignHCenter; icon: "delete"; size: 56; dark: true; blocksPointer: true }
        ColumnLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 0
            Switch { id: commentSwitch; objectName: "toggle_commentSecret"; Layout.alignment: Qt.AlignHCenter; blocksPointer: true; visible: false }
            Caption { text: "댓글 허용"; dark: true; Layout.alignment: Qt.AlignHCenter; visible: commentSwitch.visible }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 0
            Switch { id: secretSwitch; objectName: "toggle_videoSecret"; Layout.alignment: Qt.AlignHCenter; blocksPointer: true; visible: false }
            Caption { text: "비공개"; dark: true; Layout.alignment: Qt.AlignHCenter; visible: secretSwitch.visible }
        }
    }

    Rectangle {
        objectName: "img_privateIcon"
        anchors { left: parent.left; top: parent.top; leftMargin: Theme.margin; topMargin: 140 }
        width: privateRow.implicitWidth + 2 * Theme.gap
        height: 56
        radius: 28
        color: Theme.glass
        visible: false
        Row {
            id: privateRow
            anchors.centerIn: parent
            spacing: 8
            Icon { name: "lock"; size: 32; dark: true; anchors.verticalCenter: parent.verticalCenter }
            Caption { text: "비공개 영상"; dark: true; anchors.verticalCenter: parent.verticalCenter }
        }
    }

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                  leftMargin: Theme.margin; rightMargin: 160; bottomMargin: 296 }
        spacing: 0

        Label { objectName: "label_nickName"; bold: true; lines: 1; overPicture: true }
        Label { objectName: "label_hashTag"; Layout.topMargin: Theme.gap; size: Theme.secondarySize; lines: 3; overPicture: true }
        // The challenge button sits 5 below the caption, and the music 20 below the button.
        TapArea {
            objectName: "btn_challenge"
            Layout.topMargin: 5
            Layout.preferredHeight: 72
            Layout.preferredWidth: challengeRow.implicitWidth + 2 * Theme.margin
            blocksPointer: true
            Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.brand }
            Row {
                id: challengeRow
                anchors.centerIn: parent
                spacing: 8
                Icon { name: "emoji_events"; size: 36; color: Theme.white; anchors.verticalCenter: parent.verticalCenter }
                SubLabel { text: "챌린지 참여하기"; dark: true; bold: true; anchors.verticalCenter: parent.verticalCenter }
            }
        }
        RowLayout {
            objectName: "rect_musicGroup"
            Layout.topMargin: 20
            spacing: Theme.gap
            UrlPicture { objectName: "img_music"; Layout.preferredWidth: 64; Layout.preferredHeight: 64; radius: 32; placeholder: "art/brand/default_avatar" }
            Icon { name: "music_note"; size: 36; dark: true }
            Label { objectName: "label_musicTitle"; Layout.fillWidth: true; size: Theme.secondarySize; lines: 1 }
        }
    }
}
