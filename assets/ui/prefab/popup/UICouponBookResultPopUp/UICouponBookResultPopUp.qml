import QtQuick
import QtQuick.Layouts
import kit

// A piece won at basketball: its coupon with the pieces held, the piece's number, and the way out or to another game.
Dialog {
    script: "UICouponBookResultPopUp"
    buttons: [
        SecondaryButton { objectName: "Exit_Btn"; text: "나가기"; neutral: true },
        PrimaryButton { objectName: "Replay_Btn"; text: "한번 더"; icon: "sports_basketball" }
    ]

    Item {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 480
        Layout.preferredHeight: 480

        ResultBackground { objectName: "Background"; anchors.fill: parent }
        Item {
            anchors.centerIn: parent
            width: 336
            height: 336

            Picture { objectName: "AllImg"; anchors.fill: parent; radius: Theme.cardRadius; fit: "cover"; opacity: 0.3 }
            // Each piece is clear until its picture comes, so one that fails keeps this look.
            Grid {
                anchors.fill: parent
                columns: 2
                spacing: 4

                Item {
                    width: 166
                    height: 166

                    Picture {
                        objectName: "PieceImg_0"
                        anchors.fill: parent
                        radius: 16
                        fit: "cover"
                        tint: Theme.alpha(Theme.white, 0)
                    }
                    Rectangle {
                        objectName: "GetPieceImg_0"
                        anchors.fill: parent
                        radius: 16
                        color: Theme.clear
                        border { width: 8; color: Theme.points }
                        visible: false
                    }
                }
                Item {
                    width: 166
                    height: 166

                    Picture {
                        objectName: "PieceImg_1"
                        anchors.fill: parent
                        radius: 16
                        fit: "cover"
                        tint: Theme.alpha(Theme.white, 0)
                    }
                    Rectangle {
                        objectName: "GetPieceImg_1"
                        anchors.fill: parent
                        radius: 16
                        color: Theme.clear
                        border { width: 8; color: Theme.points }
                        visible: false
                    }
                }
                Item {
                    width: 166
                    height: 166

                    Picture {
                        objectName: "PieceImg_2"
                        anchors.fill: parent
                        radius: 16
                        fit: "cover"
                        tint: Theme.alpha(Theme.white, 0)
                    }
                    Rectangle {
                        objectName: "GetPieceImg_2"
                        anchors.fill: parent
                        radius: 16
                        color: Theme.clear
                        border { width: 8; color: Theme.points }
                        visible: false
                    }
                }
                Item {
                    width: 166
                    height: 166

                    Picture {
                        objectName: "PieceImg_3"
                        anchors.fill: parent
                        radius: 16
                        fit: "cover"
                        tint: Theme.alpha(Theme.white, 0)
                    }
                    Rectangle {
                        objectName: "GetPieceImg_3"
                        anchors.fill: parent
                        radius: 16
                        color: Theme.clear
                        border { width: 8; color: Theme.points }
                        visible: false
                    }
                }
            }
        }
    }
    Label { objectName: "Product_Text"; Layout.fillWidth: true; bold: true; centered: true; lines: 1 }
    Title { objectName: "PieceNumber_Text"; Layout.fillWidth: true; centered: true; color: Theme.brandDeep }
}
