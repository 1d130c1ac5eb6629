import QtQuick
import QtQuick.Layouts
import kit

// One row of the leaflet-mall tab: three category buttons.
Panel {
    script: "UILeafletMallCategoryCell"
    height: 232

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 8; bottomMargin: 8 }
        spacing: Theme.gap

        Repeater {
            model: 3
            // The slot keeps its place in the row while the category in it is hidden.
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1

                Item {
                    objectName: "Item_" + (index + 1)
                    anchors.fill: parent

                    TapArea {
                        objectName: "Item_Btn"
                        anchors.fill: parent
                        radius: Theme.cardRadius
                        color: pressed ? Theme.fill : Theme.card
                        Shadow {}

                        ColumnLayout {
                            anchors.centerIn: parent
                            spacing: 12
                            // At the sprite's own size, centred.
                            Picture { objectName: "Item_Img"; Layout.alignment: Qt.AlignHCenter }
                            Label {
                                objectName: "Item_Text"
                                Layout.preferredWidth: 180
                                centered: true
                                bold: true
                                lines: 1
                                size: Theme.secondarySize
                            }
                        }
                    }
                }
            }
        }
    }
}
