import QtQuick
import QtQuick.Layouts
import kit

// One contact: photo, name and number.
Item {
    property string script: "UIFriendInviteTestCell"

    height: 112

    Card {
        anchors.fill: parent
        padding: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Item {
                Layout.preferredWidth: 72
                Layout.preferredHeight: 72

                Avatar { size: 72 }
                Avatar { objectName: "_thumnail"; size: 72 }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                Label { objectName: "_name"; bold: true; lines: 1 }
                SubLabel { objectName: "_phoneNumber"; lines: 1 }
            }
        }
    }
}
