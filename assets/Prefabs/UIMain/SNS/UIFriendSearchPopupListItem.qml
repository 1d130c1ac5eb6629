import QtQuick
import QtQuick.Layouts
import kit

// One member found: picture, nickname and the follow button.
Panel {
    script: "UIFriendSearchPopupListItem"
    blocksPointer: true
    width: 720
    height: 128
    color: Theme.card

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        spacing: 24

        Thumbnail { objectName: "img_profile"; radius: 44; Layout.preferredWidth: 88; Layout.preferredHeight: 88 }
        Label { objectName: "label_nick"; bold: true; lines: 1; Layout.fillWidth: true }
        TapArea {
            objectName: "btn_changeFollowState"
            Layout.preferredWidth: 176
            Layout.preferredHeight: 72
            Rectangle { anchors.fill: parent; radius: 36; color: Theme.brandTint }
            RowLayout {
                anchors.centerIn: parent
                spacing: 6
                Icon { objectName: "img_followIcon"; name: "person_add"; size: 32; color: Theme.brand }
                Label { objectName: "label_follow"; size: Theme.secondarySize; bold: true; lines: 1 }
            }
        }
    }
    Divider { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } }
}
