import QtQuick
import QtQuick.Layouts
import kit

// One contact: photo, name and number, a button that invites, and one that invites again.
Item {
    property string script: "UIInviteFriendCell"

    height: 128

    Card {
        anchors.fill: parent
        padding: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Item {
                objectName: "Profile_Frame"
                Layout.preferredWidth: 80
                Layout.preferredHeight: 80

                Avatar { size: 80 }
                Avatar { objectName: "Profile_RawImg"; size: 80 }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                Label { objectName: "Name_Text"; bold: true; lines: 1 }
                SubLabel { objectName: "PhoneNumber_Text"; lines: 1 }
            }
            IconButton { objectName: "ReInvitation_Btn"; icon: "refresh"; visible: false }
            SecondaryButton { objectName: "Invitation_Btn"; small: true; text: "복돈보내기" }
        }
    }
}
