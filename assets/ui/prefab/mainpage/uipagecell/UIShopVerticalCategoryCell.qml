import QtQuick
import QtQuick.Layouts
import kit

// One category of the shop's category panel: its icon and name, lit while it is the page's.
Item {
    property string script: "UIVerticalCategoryCell"
    Layout.fillWidth: true
    Layout.preferredHeight: 148
    width: 196
    height: 148

    ToggleArea {
        id: tile
        objectName: "Category_Toggle"
        anchors.fill: parent
        grouped: false

        Rectangle {
            anchors { fill: parent; margins: 4 }
            radius: 24
            color: tile.isOn ? Theme.brandTint : Theme.clear
        }
        ColumnLayout {
            anchors.centerIn: parent
            spacing: 4
            // At the sprite's own size, centred.
            Picture { objectName: "Icon_Img"; Layout.alignment: Qt.AlignHCenter; opacity: tile.isOn ? 1 : 0.72 }
            Caption {
                objectName: "CategoryName_Text"
                Layout.preferredWidth: 116
                centered: true
                lines: 2
                color: tile.isOn ? Theme.brandDeep : Theme.softInk
            }
        }
    }
}
