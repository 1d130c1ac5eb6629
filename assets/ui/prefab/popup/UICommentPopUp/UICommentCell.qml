import QtQuick
import QtQuick.Layouts
import kit

// One comment: the commenter's picture and nickname, and up to four lines of what they wrote.
Item {
    property string script: "UICommentCell"

    height: 112

    RowLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: Theme.gap

        // The button wraps the picture: the picture is smaller than the least touch target, and a button on it alone
        // would be hard to hit.
        TapArea {
            objectName: "Profile_Btn"
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: Theme.touchSize
            Layout.preferredHeight: Theme.touchSize

            Avatar { objectName: "Profile_RawImg"; script: "UrlPicture"; size: 80; anchors.centerIn: parent }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            SubLabel { objectName: "NickName_Text"; lines: 1 }
            Label { objectName: "Comment_Text"; size: Theme.secondarySize }
        }
    }
}
