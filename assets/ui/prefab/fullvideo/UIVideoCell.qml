import QtQuick
import QtQuick.Layouts
import kit

// One video of a cached list: its picture, the uploader, its hashtags, and its likes and comments.
Panel {
    id: cell

    property bool dark: true

    script: "UIVideoCell"
    width: 320
    height: 480
    color: Theme.darkCard

    // The face stands in until the thumbnail comes, or when it never does, so that no cell is an empty box.
    Picture { objectName: "Thumbnail_RawImg"; anchors.fill: parent; fit: "cover"; placeholder: "art/pibbo/face" }
    // White texts over a bright thumbnail cannot be read without this shade under them.
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 200
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.clear }
            GradientStop { position: 1; color: Theme.alpha(Theme.black, 0.6) }
        }
    }
    ColumnLayout {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Avatar { objectName: "Profile_RawImg"; size: 48 }
            Caption { objectName: "Nickname_Text"; Layout.fillWidth: true; color: Theme.white; bold: true; lines: 1 }
        }
        Caption { objectName: "HashTag_Text"; Layout.fillWidth: true; color: Theme.white; lines: 1 }
        RowLayout {
            spacing: 4
            Icon { objectName: "Like_Img"; name: "favorite"; size: 28; color: Theme.white }
            Caption { objectName: "LikeCount_Text"; color: Theme.white; lines: 1 }
            // Without it the comment count is a bare number beside the like count, and no one can tell which is which.
            Icon { name: "chat_bubble"; size: 28; color: Theme.white; Layout.leftMargin: 12 }
            Caption { objectName: "CommentCount_Text"; color: Theme.white; lines: 1 }
        }
    }
}
