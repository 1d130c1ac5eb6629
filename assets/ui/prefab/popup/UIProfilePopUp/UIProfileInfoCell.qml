import QtQuick
import QtQuick.Layouts
import kit

// The first row of a profile's video tab: the follow counts and the tabs, then the own profile's shortcuts.
Item {
    property string script: "UIProfileInfoCell"

    height: 432

    Item {
        objectName: "CommonPanelRect"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 232

        ColumnLayout {
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
            spacing: Theme.gap

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Repeater {
                    model: [{name: "Follower", label: "팔로워"}, {name: "Following", label: "팔로잉"}]
                    TapArea {
                        objectName: modelData.name + "_Btn"
                        Layout.fillWidth: true
                        implicitHeight: 112
                        radius: Theme.buttonRadius
                        color: Theme.card

                        ColumnLayout {
                            anchors.centerIn: parent
                            spacing: 0
                            Figure { objectName: modelData.name + "Count_Text"; Layout.alignment: Qt.AlignHCenter; text: "0" }
                            Caption { Layout.alignment: Qt.AlignHCenter; text: modelData.label }
                        }
                    }
                }
            }
            Tabs {
                objectName: "VideoTabs"
                Tab { objectName: "UploadedVideo_Toggle"; text: "올린 영상"; isOn: true }
                Tab { objectName: "LikeVideo_Toggle"; text: "좋아요한 영상" }
            }
        }
    }
    Item {
        objectName: "MyInfoShortcut_Panel"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 248 }
        height: 168

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
            spacing: 8

            Repeater {
                model: [
                    {name: "CouponPiece", label: "쿠폰 조각", icon: "extension"},
                    {name: "Coupon", label: "내 쿠폰", icon: "confirmation_number"},
                    {name: "Staking", label: "스테이킹", icon: "savings"},
                    {name: "QrbBarcode", label: "QRB 결제", icon: "qr_code_2"},
                    {name: "LpHistory", label: "TP 내역", icon: "receipt_long"}
                ]
                TapArea {
                    objectName: modelData.name + "_Btn"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    radius: Theme.buttonRadius

                    ColumnLayout {
                        anchors.centerIn: parent
                        spacing: 8
                        IconTile { Layout.alignment: Qt.AlignHCenter; icon: modelData.icon; size: 80 }
                        Caption { Layout.alignment: Qt.AlignHCenter; text: modelData.label }
                    }
                }
            }
        }
    }
}
