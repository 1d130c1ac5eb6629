import QtQuick
import QtQuick.Layouts
import kit

// One member's profile: the header, then a tab of uploaded or liked videos whose first row holds the counts.
Page {
    script: "UIProfilePopUp"
    title: "프로필"
    bgmSoundType: "PAUSE_TYPE"
    actions: [
        IconButton { objectName: "Invite_Btn"; icon: "person_add" },
        IconButton { objectName: "Community_Btn"; icon: "forum" },
        IconButton { objectName: "Setting_Btn"; icon: "settings" }
    ]

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            spacing: Theme.margin

            TapArea {
                objectName: "Profile_Btn"
                implicitWidth: 176
                implicitHeight: 176
                radius: 88
                scale: pressed ? 0.97 : 1

                Avatar { objectName: "Profile_Img"; script: "UrlPicture"; anchors.centerIn: parent; size: 176 }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8

                Title { objectName: "NickName_Text"; Layout.fillWidth: true; lines: 1 }
                SubLabel { objectName: "Id_Text"; Layout.fillWidth: true; lines: 1; visible: false }
                RowLayout {
                    spacing: Theme.gap

                    SecondaryButton { objectName: "ProfileEdit_Btn"; small: true; icon: "edit"; text: "프로필 편집" }
                    PrimaryButton { objectName: "Follow_Btn"; small: true; icon: "person_add"; text: "팔로우" }
                    SecondaryButton { objectName: "Unfollow_Btn"; small: true; icon: "how_to_reg"; text: "팔로잉" }
                }
            }
        }
        Card {
            objectName: "MyCount_Panel"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            padding: Theme.gap

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Repeater {
                    model: [
                        {name: "Qrb", label: "QRB", icon: "toll"},
                        {name: "Tp", label: "TP", icon: "stars"},
                        {name: "Battery", label: "배터리", icon: "battery_charging_full"}
                    ]
                    TapArea {
                        objectName: modelData.name + "_Btn"
                        Layout.fillWidth: true
                        implicitHeight: 104
                        radius: Theme.buttonRadius

                        RowLayout {
                            anchors.centerIn: parent
                            spacing: 12

                            IconTile { icon: modelData.icon; size: 64 }
                            ColumnLayout {
                                spacing: 0
                                Caption { text: modelData.label }
                                Label { objectName: modelData.name + "_Text"; bold: true; lines: 1 }
                            }
                        }
                    }
                }
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                objectName: "UploadedVideo_Panel"
                anchors.fill: parent

                RecycleList { objectName: "ScrollView"; anchors.fill: parent }
            }
            Item {
                objectName: "LikeVideo_Panel"
                anchors.fill: parent
                visible: false

                RecycleList { objectName: "ScrollView"; anchors.fill: parent }
            }
        }
    }
}
