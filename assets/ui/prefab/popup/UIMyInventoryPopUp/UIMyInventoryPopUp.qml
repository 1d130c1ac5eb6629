import QtQuick
import QtQuick.Layouts
import kit

// The older list of the member's coupons, under the member's summary.
Page {
    script: "UIMyInventoryPopUp"
    title: "내 쿠폰함"
    backName: "Close_Btn"

    Card {
        id: summary
        objectName: "MyInfo"
        anchors { left: parent.left; right: parent.right; margins: Theme.margin }
        padding: 24

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Avatar { objectName: "Profile_Img"; script: "UrlPicture"; size: 88 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Label { objectName: "NickName_Text"; Layout.fillWidth: true; bold: true; lines: 1 }
                RowLayout {
                    spacing: 8
                    Picture { source: "art/coins/tp"; Layout.preferredWidth: 36; Layout.preferredHeight: 36 }
                    Caption { objectName: "LP_Text" }
                    Picture { source: "art/items/battery"; Layout.preferredWidth: 36; Layout.preferredHeight: 36 }
                    Caption { objectName: "Battery_Text"; Layout.fillWidth: true; lines: 1 }
                }
            }
        }
    }

    RecycleList {
        objectName: "Scroller"
        anchors { left: parent.left; right: parent.right; top: summary.bottom; bottom: parent.bottom; topMargin: Theme.gap }
        paddingSides: Theme.margin
        paddingEnd: Theme.margin
        spacing: Theme.gap
    }

    EmptyState {
        objectName: "Empty_Obj"
        anchors { centerIn: parent; verticalCenterOffset: 80 }
        width: parent.width - 2 * Theme.margin
        art: "coupon"
        text: "아직 받은 쿠폰이 없어요"
    }
}
