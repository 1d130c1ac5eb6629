import QtQuick
import QtQuick.Layouts
import kit

// The cash-mall row: an offer in each half; a half without an offer is hidden.
Panel {
    script: "UICashMallCell"
    height: 472

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 8; bottomMargin: 8 }
        spacing: Theme.gap

        Repeater {
            model: ["Left", "Right"]
            Card {
                objectName: modelData
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                spacing: 8

                IconTile { Layout.alignment: Qt.AlignHCenter; icon: "battery_charging_full"; tone: Theme.good; size: 112 }
                Heading { objectName: "Name_Text"; Layout.fillWidth: true; centered: true; lines: 1 }
                Caption { objectName: "Desc_Text"; Layout.fillWidth: true; centered: true; lines: 2 }
                Spacer {}
                PrimaryButton { objectName: "Buy_Btn"; text: "구매"; small: false }
                SubLabel { objectName: "Price_Text"; Layout.fillWidth: true; centered: true; lines: 1 }
            }
        }
    }
}
