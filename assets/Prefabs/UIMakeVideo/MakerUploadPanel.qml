import QtQuick
import QtQuick.Layouts
import kit

// The last step: the memo with its hashtags beside the thumbnail, who may see it and comment, where it was made, and
// the upload.
Panel {
    script: "UIMakeVideo_upload"
    blocksPointer: true
    dark: true
    color: Theme.darkPage

    property string texture_defaultThumbnail: "art/empty/video"

    // A switch row: its name, the state's word and a mark while it is on.
    component Choice: TapArea {
        property alias title: titleLabel.text
        property alias markName: mark.objectName
        property alias wordName: word.objectName

        Layout.fillWidth: true
        Layout.preferredHeight: Theme.touchSize + Theme.gap
        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            spacing: Theme.gap
            Label { id: titleLabel; lines: 1; Layout.fillWidth: true }
            SubLabel { id: word; lines: 1 }
            Item {
                Layout.preferredWidth: 56
                Layout.preferredHeight: 56
                Rectangle { anchors.fill: parent; radius: 28; color: Theme.darkCard; border.color: Theme.darkLine; border.width: 2 }
                Rectangle {
                    id: mark
                    anchors.fill: parent
                    radius: 28
                    color: Theme.brand
                    Icon { anchors.centerIn: parent; name: "check"; color: Theme.white; size: 36 }
                }
            }
        }
    }

    Header {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 40 }
        title: "게시하기"
        back: true
        backName: "btn_prev"
        IconButton { objectName: "btn_close"; icon: "close" }
    }

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: header.bottom; margins: Theme.margin }
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: Theme.gap
                MultiLineField {
                    objectName: "input_hashNContent"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 280
                    placeholder: "#해시태그 와 함께 영상을 소개해 주세요"
                }
                RowLayout {
                    spacing: Theme.gap
                    SecondaryButton { objectName: "btn_hashTag"; text: "# 해시태그"; small: true }
                    SecondaryButton { objectName: "btn_friend"; text: "@ 친구"; small: true }
                }
            }
            Item {
                Layout.preferredWidth: 216
                Layout.preferredHeight: 384
                Layout.alignment: Qt.AlignTop
                Rectangle { anchors.fill: parent; radius: 24; color: Theme.darkCard }
                Picture { objectName: "img_thumb"; anchors.fill: parent; radius: 24; fit: "cover" }
                Spinner { objectName: "img_thumbProgressLoadingBar"; anchors.centerIn: parent; dark: true; visible: false }
                Icon {
                    objectName: "img_loadFailIcon"
                    anchors.centerIn: parent
                    name: "broken_image"
                    color: Theme.darkSoftInk
                    size: 64
                    visible: false
                }
            }
        }

        Divider { Layout.fillWidth: true; Layout.topMargin: Theme.gap }
        Choice { objectName: "btn_shared"; title: "공개 설정"; wordName: "label_sharedDisp"; markName: "img_sharedMark" }
        Choice { objectName: "btn_permit"; title: "댓글 허용"; wordName: "label_permitDisp"; markName: "img_permitMark" }
        ListRow {
            objectName: "btn_sameTemp"
            icon: "content_copy"
            text: "같은 템플릿 사용"
            Layout.fillWidth: true
        }
        Divider { Layout.fillWidth: true }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            Icon { name: "place"; color: Theme.darkSoftInk }
            SubLabel { objectName: "label_posInfo"; lines: 1; Layout.fillWidth: true }
        }
        ProgressBar { objectName: "slider_uploadProgress"; Layout.fillWidth: true; visible: false }
    }

    PrimaryButton {
        objectName: "btn_upload"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 64 }
        icon: "upload"
        text: "업로드"
    }
}
