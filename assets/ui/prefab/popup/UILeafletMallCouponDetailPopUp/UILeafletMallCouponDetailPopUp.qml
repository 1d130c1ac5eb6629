import QtQuick
import QtQuick.Layouts
import kit

// One coupon of the leaflet mall, bought outright or entered in its raffle for points.
Sheet {
    script: "UILeafletMallCouponDetailPopUp"
    closeName: "Close_Btn"
    buttons: [
        SecondaryButton { objectName: "Entry_Btn"; labelName: "Entry_Text"; text: "응모하기" },
        PrimaryButton { objectName: "Buy_Btn"; labelName: "Buy_Text"; text: "구매하기" }
    ]

    Panel {
        Layout.fillWidth: true
        Layout.preferredHeight: 320
        radius: Theme.cardRadius
        color: Theme.fill
        UrlPicture {
            id: picture
            objectName: "Icon_Img"
            anchors.fill: parent
            radius: Theme.cardRadius
            fit: "contain"

            // Until the picture arrives, and in its place when it fails, so that the frame is never an empty box.
            Icon { anchors.centerIn: parent; visible: picture.source === ""; name: "redeem"; size: 72; color: Theme.faintInk }
        }
    }
    Title { objectName: "ItemTitle_Text"; Layout.fillWidth: true; lines: 2 }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap
        SubLabel { objectName: "Day_Text"; Layout.fillWidth: true; lines: 1 }
        Label { objectName: "Price_Text"; bold: true; color: Theme.points; lines: 1 }
    }
    Label { objectName: "Msg_Text"; Layout.fillWidth: true; soft: true; size: Theme.secondarySize }
}
