import QtQuick
import QtQuick.Layouts
import kit

// One coupon of the coupon book: its picture made of its pieces, level and name, the pieces held, and coupons left.
Card {
    script: "UICouponCollectionCell"
    width: 656
    height: 272
    padding: 24

    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 24

        Item {
            Layout.preferredWidth: 200
            Layout.preferredHeight: 200

            UrlPicture { objectName: "Item_RawImg"; anchors.fill: parent; radius: 24; opacity: 0.35 }
            Grid {
                anchors.fill: parent
                columns: 2
                spacing: 4

                UrlPicture { objectName: "Piece_1"; width: 98; height: 98; radius: 12 }
                UrlPicture { objectName: "Piece_2"; width: 98; height: 98; radius: 12 }
                UrlPicture { objectName: "Piece_3"; width: 98; height: 98; radius: 12 }
                UrlPicture { objectName: "Piece_4"; width: 98; height: 98; radius: 12 }
            }
            Panel {
                objectName: "SoldOut_Panel"
                anchors.fill: parent
                radius: 24
                color: Theme.scrim

                Badge { anchors.centerIn: parent; text: "매진"; tone: Theme.danger; solid: true }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 8

            Badge { objectName: "ItemLevel_Text"; tone: Theme.brand }
            Label { objectName: "ItemTitle_Text"; Layout.fillWidth: true; bold: true; lines: 1 }
            RowLayout {
                spacing: 4

                Picture { objectName: "Coupon_1"; source: "art/items/puzzle_piece"; Layout.preferredWidth: 44; Layout.preferredHeight: 44 }
                Picture { objectName: "Coupon_2"; source: "art/items/puzzle_piece"; Layout.preferredWidth: 44; Layout.preferredHeight: 44 }
                Picture { objectName: "Coupon_3"; source: "art/items/puzzle_piece"; Layout.preferredWidth: 44; Layout.preferredHeight: 44 }
                Picture { objectName: "Coupon_4"; source: "art/items/puzzle_piece"; Layout.preferredWidth: 44; Layout.preferredHeight: 44 }
            }
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 36

                RowLayout {
                    objectName: "ItemEnableCount_Obj"
                    anchors.fill: parent
                    Caption { objectName: "ItemEnableCount_Text"; Layout.fillWidth: true; lines: 1 }
                }
                RowLayout {
                    objectName: "ItemDisableCount_Obj"
                    anchors.fill: parent
                    Caption { Layout.fillWidth: true; text: "모두 소진되었어요"; color: Theme.danger; lines: 1 }
                }
            }
        }
        IconButton { objectName: "DetailInfo_Btn"; icon: "chevron_right"; ink: Theme.softInk }
    }
}
