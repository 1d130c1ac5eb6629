import QtQuick
import QtQuick.Layouts
import kit

// One coupon of the list popup.
Panel {
    script: "UILeafletMallCouponListCell"
    height: 256

    Card {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 8; bottomMargin: 8 }
        padding: 20

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 20

            Panel {
                Layout.preferredWidth: 200
                Layout.preferredHeight: 200
                radius: 24
                color: Theme.fill
                Picture {
                    objectName: "Icon_Img"
                    anchors.fill: parent
                    radius: 24
                    fit: "cover"
                    // Shown until the picture arrives.
                    Icon { objectName: "Loading_Img"; anchors.centerIn: parent; name: "redeem"; size: 72; color: Theme.faintInk }
                }
                Panel {
                    objectName: "SoldOut_Img"
                    anchors.fill: parent
                    radius: 24
                    color: Theme.alpha(Theme.ink, 0.55)
                    // The sold-out image's own art.
                    Label { anchors.centerIn: parent; text: "SOLD OUT"; bold: true; color: Theme.white }
                }
                // The remaining text is yellow by its wire format, so it sits on a dark pill.
                Panel {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
                    height: 44
                    radius: 22
                    color: Theme.alpha(Theme.ink, 0.85)
                    Caption { objectName: "RemainingAmount_Text"; anchors.centerIn: parent; color: Theme.white; lines: 1 }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8

                Label { objectName: "Title_Text"; Layout.fillWidth: true; bold: true; lines: 2 }
                // Both prices end in "TP": the badges tell the buy price from the raffle's entry price.
                RowLayout {
                    objectName: "BuyPricePanel"
                    spacing: 8
                    Badge { text: "구매"; tone: Theme.points }
                    Label { objectName: "BuyPrice_Text"; bold: true; color: Theme.pointsDeep; lines: 1 }
                }
                RowLayout {
                    spacing: 8
                    Badge { text: "응모"; tone: Theme.brand }
                    Label { objectName: "EntryPrice_Text"; bold: true; color: Theme.brand; lines: 1 }
                }
            }
            IconButton { objectName: "MoreInfo_Btn"; icon: "chevron_right" }
        }
    }
}
