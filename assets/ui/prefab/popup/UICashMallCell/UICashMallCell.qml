import QtQuick
import QtQuick.Layouts
import kit

// The cash-mall row: a product in each of its two slots; a slot without a product is hidden.
Panel {
    script: "UICashMallCell"
    height: 472

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 8; bottomMargin: 8 }
        spacing: Theme.gap

        Repeater {
            model: ["Cell_1", "Cell_2"]
            Card {
                objectName: modelData
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                spacing: 8

                IconTile { objectName: "Icon_Img"; Layout.alignment: Qt.AlignHCenter; icon: "battery_charging_full"; tone: Theme.good; size: 112 }
                Heading { objectName: "Title_Text"; Layout.fillWidth: true; centered: true; lines: 1 }
                Item {
                    objectName: "DescBack_Img"
                    Layout.fillWidth: true
                    implicitHeight: desc.implicitHeight
                    Caption { id: desc; objectName: "Desc_Text"; width: parent.width; centered: true; lines: 2 }
                }
                Spacer {}
                // The price stands inside the button, beside what it does.
                PrimaryButton {
                    objectName: "Buy_Btn"
                    small: false

                    Row {
                        anchors.centerIn: parent
                        spacing: 8

                        Label { anchors.verticalCenter: parent.verticalCenter; text: "구매"; bold: true; color: Theme.white; lines: 1 }
                        SubLabel { objectName: "Price_Text"; anchors.verticalCenter: parent.verticalCenter; color: Theme.white; lines: 1 }
                    }
                }
            }
        }
    }
}
