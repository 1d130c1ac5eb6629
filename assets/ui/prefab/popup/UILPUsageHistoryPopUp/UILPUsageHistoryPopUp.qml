import QtQuick
import QtQuick.Layouts
import kit

// The point history: the balance, the period and kind of transactions, the list, and a payment's cancel barcode.
Page {
    script: "UILPUsageHistoryPopUp"
    title: "TP 사용 내역"
    backName: "Exit_Btn"

    Card {
        id: balance
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: Theme.gap }

        RowLayout {
            spacing: Theme.gap
            Picture { Layout.preferredWidth: 72; Layout.preferredHeight: 72; source: "art/coins/tp" }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                SubLabel { text: "보유 TP" }
                Figure { objectName: "LPPoint_Text"; text: "TP"; color: Theme.pointsDeep }
            }
        }
        RowLayout {
            spacing: Theme.gap
            Caption { objectName: "Period_Text"; Layout.fillWidth: true; lines: 1; text: "조회 기간 : " }
            DropDown {
                objectName: "PeriodDropdown"
                Layout.preferredWidth: 220
                title: "조회 기간"
                options: ["1개월", "2개월", "3개월"]
            }
        }
        Tabs {
            segmented: true
            Tab { objectName: "Total_Toggle"; text: "전체"; isOn: true }
            Tab { objectName: "Acquire_Toggle"; text: "적립" }
            Tab { objectName: "Usage_Toggle"; text: "사용" }
            Tab { objectName: "Payment_Toggle"; text: "결제" }
        }
    }
    RecycleList {
        objectName: "ScrollView"
        anchors { left: parent.left; right: parent.right; top: balance.bottom; bottom: parent.bottom; topMargin: Theme.gap }
        padding: Theme.margin
        paddingStart: 0
        spacing: 0
        emptyText: "이 기간의 TP 내역이 없어요"
    }

    Rectangle {
        objectName: "BarcodePanel"
        visible: false
        anchors.fill: parent
        color: Theme.alpha(Theme.black, 0.6)
        property bool blocksPointer: true

        Card {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 24

            Title { text: "결제 취소 바코드"; centered: true; Layout.fillWidth: true }
            Picture {
                objectName: "Barcode_Img"
                Layout.fillWidth: true
                Layout.preferredHeight: 560
                fit: "stretch"
            }
            PrimaryButton { objectName: "BarcodeClose_Btn"; text: "닫기"; Layout.fillWidth: true }
        }
    }
}
