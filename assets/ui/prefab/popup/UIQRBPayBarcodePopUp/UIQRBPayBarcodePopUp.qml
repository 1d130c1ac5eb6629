import QtQuick
import QtQuick.Layouts
import kit

// The one-time payment barcode of a pay card, its three minutes, and the stores that take it.
Page {
    script: "UIQRBPayBarcodePopUp"
    title: "결제 바코드"
    actions: IconButton { objectName: "Refresh_Btn"; icon: "refresh" }

    Scroll {
        objectName: "Body"
        anchors.fill: parent
        padding: Theme.margin
        paddingStart: 0
        spacing: Theme.gap

        Card {
            spacing: 16

            RowLayout {
                spacing: 16

                Title { objectName: "Title_Text"; Layout.fillWidth: true; lines: 1 }
                Badge { objectName: "QRBPoint_Text"; tone: Theme.points }
            }
            // White all around the bars, so that a till's reader finds them.
            Panel {
                Layout.fillWidth: true
                Layout.preferredHeight: 280
                radius: 16
                color: Theme.white
                border { width: 2; color: Theme.line }

                // 512 wide, so that screens 720, 1080 or 1440 pixels across draw each of its pixels whole, and a
                // till's reader sees even bars.
                Picture {
                    objectName: "Barcode_RawImg"
                    anchors.centerIn: parent
                    width: 512
                    height: 232
                    fit: "stretch"
                    smooth: false
                }
            }
            Label {
                objectName: "BarcodeNumber_Text"
                centered: true
                bold: true
                size: Theme.titleSize
                font.letterSpacing: 4
            }
            Label {
                objectName: "BarcodeLimitTime_Text"
                centered: true
                color: Theme.brandDeep
                bold: true
            }
            Note { objectName: "UsageGuideDesc_Text"; icon: "info" }
        }

        Heading { Layout.topMargin: 8; text: "사용할 수 있는 매장" }
        Panel {
            objectName: "EnableStore_Group"
            script: "ToggleGroup"
            Layout.fillWidth: true
            Layout.preferredHeight: 184

            RecycleList {
                objectName: "EnableStore_List"
                anchors.fill: parent
                horizontal: true
                spacing: Theme.gap
                emptyText: "사용할 수 있는 매장이 없어요"
            }
        }
        Card {
            spacing: 8

            SubLabel { text: "이 매장에서 쓸 수 없는 것" }
            Label { objectName: "DisableStore_Text"; Layout.fillWidth: true }
        }
    }
}
