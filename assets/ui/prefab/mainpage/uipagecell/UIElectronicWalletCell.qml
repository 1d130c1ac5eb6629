import QtQuick
import QtQuick.Layouts
import kit

// One token of the home wallet tab.
Panel {
    script: "UIElectronicWalletCell"
    height: 352
    radius: Theme.cardRadius
    color: Theme.card

    TapArea {
        objectName: "Wallet_Btn"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 184
        radius: Theme.cardRadius
        color: pressed ? Theme.fill : Theme.clear
    }
    ColumnLayout {
        anchors { fill: parent; margins: 24 }
        spacing: 12

        RowLayout {
            spacing: 16

            Panel {
                Layout.preferredWidth: 80
                Layout.preferredHeight: 80
                radius: 40
                color: Theme.fill

                Picture { objectName: "Icon_Img"; anchors.fill: parent; fit: "cover"; radius: 40 }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Heading { objectName: "KorTitle_Text"; Layout.fillWidth: true; lines: 1 }
                Caption { objectName: "EngTitle_Text"; Layout.fillWidth: true; lines: 1 }
            }
            ColumnLayout {
                Layout.maximumWidth: 300
                spacing: 0

                Label { objectName: "TokenCount_Text"; horizontalAlignment: Text.AlignRight; size: Theme.titleSize; bold: true; lines: 1 }
                Caption { objectName: "TokenSymbolBig_Text"; horizontalAlignment: Text.AlignRight; bold: true }
            }
        }
        // A positioner, so that each text takes the width of what code writes in it.
        Row {
            spacing: 6

            Caption { text: "1"; lines: 1 }
            Caption { objectName: "TokenSymbolQuote_Text"; lines: 1 }
            Caption { text: "="; lines: 1 }
            Caption { objectName: "Price_Text"; bold: true; soft: false; lines: 1 }
            Caption { text: "원"; lines: 1 }
        }
        Caption { objectName: "SyncTime_Text"; color: Theme.faintInk; lines: 1 }
        Divider {}
        RowLayout {
            spacing: Theme.gap

            SecondaryButton { objectName: "Transfer_Btn"; Layout.fillWidth: true; small: true; text: "보내기"; icon: "north_east" }
            SecondaryButton { objectName: "Exchange_Btn"; Layout.fillWidth: true; small: true; text: "TP로 바꾸기"; icon: "swap_horiz" }
        }
    }
}
