import QtQuick
import QtQuick.Layouts
import kit

// One category of the shop's sticky strip, underlined while it is chosen.
Panel {
    script: "UIHorizontalCategoryCell"
    width: 136
    height: 128

    ToggleArea {
        id: area
        objectName: "Category_Toggle"
        anchors.fill: parent
        grouped: false

        ColumnLayout {
            anchors.centerIn: parent
            spacing: 4
            // At the sprite's own size.
            Picture { objectName: "Category_Img"; Layout.alignment: Qt.AlignHCenter; opacity: area.isOn ? 1 : 0.72 }
            Caption {
                objectName: "CategoryName_Text"
                Layout.preferredWidth: 128
                centered: true
                lines: 1
                color: area.isOn ? Theme.brandDeep : Theme.softInk
            }
        }
        Rectangle {
            objectName: "Unselected_Obj"
            anchors { bottom: parent.bottom; left: parent.left; right: parent.right; leftMargin: 24; rightMargin: 24 }
            height: 2
            color: Theme.line
        }
        Rectangle {
            objectName: "SelectedLine_Img"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 64
            height: 6
            radius: 3
            color: Theme.brand
        }
    }
}
