import QtQuick
import QtQuick.Layouts
import kit

// A member found by nickname, with a follow or unfollow button.
Item {
    property string script: "UIFriendSearchCell"

    height: 128

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Avatar { objectName: "Profile_Img"; size: 88 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label { objectName: "NickName_Text"; Layout.fillWidth: true; bold: true; lines: 1 }
            SubLabel { objectName: "Introduce_Text"; Layout.fillWidth: true; lines: 1 }
        }
        PrimaryButton { objectName: "Follow_Btn"; small: true; text: "팔로우" }
        SecondaryButton { objectName: "Unfollow_Btn"; small: true; text: "팔로잉" }
    }
    Divider { anchors.bottom: parent.bottom; width: parent.width }
}
