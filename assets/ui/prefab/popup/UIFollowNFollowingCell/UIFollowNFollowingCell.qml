import QtQuick
import QtQuick.Layouts
import kit

// A member of a follow list; the whole row opens their profile.
TapArea {
    property string script: "UIFollowNFollowingCell"

    height: 128

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Avatar { objectName: "Profile_Img"; size: 88 }
        Label { objectName: "NickName_Text"; Layout.fillWidth: true; bold: true; lines: 1 }
        // In another member's list the buttons cannot be pressed: without their fill they read as the state alone,
        // still telling following from not.
        PrimaryButton {
            objectName: "Follow_Btn"; small: true; text: "팔로우"
            disabledFill: "transparent"; disabledInk: Theme.brand
        }
        SecondaryButton {
            objectName: "Unfollow_Btn"; small: true; text: "팔로잉"
            disabledFill: "transparent"; disabledInk: Theme.softInk
        }
    }
    Divider { anchors.bottom: parent.bottom; width: parent.width }
}
