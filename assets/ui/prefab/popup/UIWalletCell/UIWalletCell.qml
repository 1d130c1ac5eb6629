import QtQuick
import QtQuick.Layouts
import kit

// One token of the wallet page: its balance, prices, limits and bonus.
Panel {
    script: "UIWalletCell"
    height: 440
    radius: Theme.cardRadius
    color: Theme.card

    ColumnLayout {
        anchors { fill: parent; margins: 24 }
        spacing: 12

        RowLayout {
            spacing: 16

            TapArea {
                objectName: "Title_Btn"
                Layout.fillWidth: true
                implicitHeight: 88
                radius: Theme.buttonRadius
                color: pressed ? Theme.fill : Theme.clear

                RowLayout {
                    anchors.fill: parent
                    spacing: 16

                    Picture {
                        objectName: "Title_Img"
                        Layout.preferredWidth: 80
                        Layout.preferredHeight: 80
                        radius: 40
                        fit: "cover"
                        placeholder: "art/coins/qrb"
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        Heading { objectName: "Title_Text"; Layout.fillWidth: true; lines: 1 }
                        Figure { objectName: "Count_Text"; Layout.fillWidth: true; lines: 1 }
                    }
                }
            }
            IconButton { objectName: "Kakao_Btn"; icon: "forum" }
            IconButton { objectName: "More_Btn"; icon: "chevron_right" }
        }
        Label {
            objectName: "ComingSoon_Text"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: "곧 만나요! 준비 중인 토큰이에요."
            soft: true
            centered: true
            verticalAlignment: Text.AlignVCenter
        }
        ColumnLayout {
            objectName: "InfoGroup"
            Layout.fillWidth: true
            spacing: 4

            InfoRow { objectName: "Current_Text"; label: "현재가"; lines: 1 }
            RowLayout {
                spacing: Theme.margin

                InfoRow { objectName: "Upper_Text"; Layout.fillWidth: true; label: "고가"; color: Theme.danger; lines: 1 }
                InfoRow { objectName: "Lower_Text"; Layout.fillWidth: true; label: "저가"; color: Theme.info; lines: 1 }
            }
        }
        Divider {}
        RowLayout {
            spacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Caption { objectName: "ExchangeDailyLimit_Text"; Layout.fillWidth: true; lines: 1 }
                Caption { objectName: "ExchangeLimit_Text"; Layout.fillWidth: true; lines: 1 }
            }
            Badge { objectName: "BonusRate_Text"; tone: Theme.points }
        }
        SecondaryButton { objectName: "Exchange_Btn"; text: "TP로 교환"; icon: "swap_horiz"; small: true; Layout.alignment: Qt.AlignRight }
    }
}
