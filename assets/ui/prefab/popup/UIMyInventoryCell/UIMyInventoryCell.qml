import QtQuick
import QtQuick.Layouts
import kit

// One of the member's coupons in the older list: logo, title, validity and the button that uses it.
Card {
    script: "UIMyInventoryCell"
    width: 656
    height: 200
    padding: 24

    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 24

        UrlPicture { objectName: "Logo_RawImg"; Layout.preferredWidth: 152; Layout.preferredHeight: 152; radius: 24 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8
            Label { objectName: "CouponTitle_Text"; Layout.fillWidth: true; bold: true; lines: 2 }
            Caption { objectName: "UntilDate_Text"; Layout.fillWidth: true; lines: 1 }
        }
        TapArea {
            objectName: "IssueNFinish_Btn"
            Layout.preferredWidth: 152
            Layout.preferredHeight: Theme.touchSize
            radius: Theme.buttonRadius

            // Its sprite says whether the coupon can still be issued; a press dims it.
            Picture {
                objectName: "IssueNFinish_Img"
                anchors.fill: parent
                fit: "stretch"
                opacity: parent.pressed ? 0.8 : 1
            }
            Label {
                objectName: "IssueNFinish_Text"
                anchors.centerIn: parent
                text: "발급 받기"
                color: parent.interactable ? Theme.white : Theme.softInk
                bold: true
            }
        }
    }
}
