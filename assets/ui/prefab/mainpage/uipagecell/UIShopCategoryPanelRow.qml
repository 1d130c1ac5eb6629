import QtQuick
import QtQuick.Layouts
import kit

// The first row of the shop's list: every category as a tile, and the chosen one's sub-categories below.
Panel {
    script: "UIShopCategoryGridCell"
    height: 604

    Card {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 8; bottomMargin: 8 }
        padding: 16
        spacing: 8

        GridLayout {
            Layout.fillWidth: true
            columns: 5
            rowSpacing: 4
            columnSpacing: 0

            Repeater {
                model: 14
                ToggleArea {
                    id: tile
                    property string icon
                    objectName: "Category_" + index
                    grouped: false
                    Layout.fillWidth: true
                    Layout.preferredHeight: 148

                    Rectangle {
                        anchors { fill: parent; margins: 4 }
                        radius: 24
                        color: tile.isOn ? Theme.brandTint : Theme.clear
                    }
                    ColumnLayout {
                        anchors.centerIn: parent
                        spacing: 4
                        IconTile { Layout.alignment: Qt.AlignHCenter; icon: tile.icon; size: 64; tone: tile.isOn ? Theme.brand : Theme.softInk }
                        Caption {
                            Layout.preferredWidth: 116
                            text: tile.text
                            centered: true
                            lines: 2
                            color: tile.isOn ? Theme.brandDeep : Theme.softInk
                        }
                    }
                }
            }
        }
        RecycleList {
            objectName: "VerticalSubCategoryPanel"
            Layout.fillWidth: true
            Layout.preferredHeight: 88
            horizontal: true
            spacing: 12
        }
    }
}
