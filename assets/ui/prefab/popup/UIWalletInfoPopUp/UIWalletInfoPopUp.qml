import QtQuick
import QtQuick.Layouts
import kit

// One token: its prices, balance and limits, the wallet's address, and its history in four tabs.
Page {
    script: "UIWalletInfoPopUp"
    title: "토큰"
    actions: IconButton { objectName: "Kakao_Btn"; icon: "forum" }

    ColumnLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        spacing: Theme.gap

        Card {
            spacing: 8

            SubLabel { text: "현재가" }
            Figure { objectName: "CurrentValue_Text"; Layout.fillWidth: true; lines: 1 }
            RowLayout {
                spacing: Theme.margin

                InfoRow { objectName: "UpperValue_Text"; Layout.fillWidth: true; label: "고가"; color: Theme.danger; lines: 1 }
                InfoRow { objectName: "LowerValue_Text"; Layout.fillWidth: true; label: "저가"; color: Theme.info; lines: 1 }
            }
            Divider {}
            InfoRow { objectName: "TokenCount_Text"; label: "보유 수량"; lines: 1 }
            RowLayout {
                spacing: Theme.gap

                Caption { objectName: "ExchangeDesc_Text"; Layout.fillWidth: true }
                Badge { objectName: "ExchangeBonus_Text"; tone: Theme.points }
            }
        }
        Card {
            spacing: 4

            SubLabel { text: "내 지갑 주소" }
            RowLayout {
                spacing: 8

                Label {
                    objectName: "Address_Text"
                    Layout.fillWidth: true
                    size: Theme.secondarySize
                    lines: 1
                    elide: Text.ElideMiddle
                }
                IconButton { objectName: "CopyAddress_Btn"; icon: "content_copy" }
            }
        }
        RowLayout {
            spacing: Theme.gap

            SecondaryButton { objectName: "WithDraw_Btn"; Layout.fillWidth: true; text: "출금"; icon: "north_east" }
            PrimaryButton { objectName: "ExchangePoint_Btn"; Layout.fillWidth: true; text: "TP로 교환"; icon: "swap_horiz" }
        }
        Tabs {
            objectName: "Toggle_Group"

            HistoryTab { objectName: "All_Toggle"; text: "전체" }
            HistoryTab { objectName: "Deposit_Toggle"; text: "입금" }
            HistoryTab { objectName: "WithDraw_Toggle"; text: "출금" }
            HistoryTab { objectName: "Failed_Toggle"; text: "실패" }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            RecycleList {
                objectName: "History_List"
                anchors.fill: parent
                spacing: 12
                paddingEnd: Theme.margin
            }
            EmptyState {
                objectName: "Empty_Obj"
                anchors.centerIn: parent
                width: parent.width
                art: "list"
                text: "내역이 없어요"
                detail: "토큰이 들어오고 나간 기록이 여기에 보여요."
            }
        }
    }
}
