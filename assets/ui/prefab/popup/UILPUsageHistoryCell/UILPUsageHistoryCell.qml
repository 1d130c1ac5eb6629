import QtQuick
import QtQuick.Layouts
import kit

// One transaction; a payment with a cancel barcode can be tapped for it.
TapArea {
    id: cell
    property string script: "UILPUsageHistoryCell"

    width: 656
    height: 152

    Panel {
        anchors { fill: parent; bottomMargin: 12 }
        radius: Theme.cardRadius
        color: Theme.card

        RowLayout {
            anchors { fill: parent; leftMargin: 28; rightMargin: 28 }
            spacing: Theme.gap

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Label { objectName: "Title_Text"; Layout.fillWidth: true; lines: 1 }
                Caption { objectName: "UsageTime_Text"; Layout.fillWidth: true; lines: 1 }
            }
            ColumnLayout {
                spacing: 0
                Heading { objectName: "UsageLP_Text"; Layout.alignment: Qt.AlignRight }
                Caption { objectName: "UsageLPSub_Text"; Layout.alignment: Qt.AlignRight }
            }
        }
    }
}
