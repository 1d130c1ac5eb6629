import QtQuick
import QtQuick.Layouts
import kit

// One coupon or offer in detail, with the one thing to do with it.
Sheet {
    script: "UIShopDetailPopUp"
    closeName: "Close_Btn"
    buttons: [
        PrimaryButton { objectName: "Buy_Btn"; text: "구매하기" }
    ]

    Title { objectName: "Title_Text"; Layout.fillWidth: true; lines: 1 }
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

            // Until the picture arrives, and in its place when there is none, so that the frame is never an empty box.
            Icon { anchors.centerIn: parent; visible: picture.source === ""; name: "redeem"; size: 72; color: Theme.faintInk }
        }
    }
    Heading { objectName: "ItemTitle_Text"; Layout.fillWidth: true; lines: 2 }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap
        SubLabel { objectName: "Day_Text"; Layout.fillWidth: true; lines: 1 }
        Label { objectName: "LP_Text"; bold: true; color: Theme.pointsDeep; lines: 1 }
        // The unit, as the coupon detail writes it: a bare figure would not say that it counts points.
        Caption { text: "TP" }
    }
    Scroll {
        objectName: "Scroll_View"
        Layout.fillWidth: true
        Layout.preferredHeight: 200
        Label { objectName: "Detail_Text"; Layout.fillWidth: true; soft: true; size: Theme.secondarySize }
    }
    Caption { objectName: "Entry_Text"; Layout.fillWidth: true; centered: true; lines: 1 }
}
