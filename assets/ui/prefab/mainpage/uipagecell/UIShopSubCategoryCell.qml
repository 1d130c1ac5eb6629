import QtQuick
import kit

// One sub-category of the shop's strips, with the chosen one's mark below its chip.
Panel {
    script: "UISubCategoryCell"
    width: 216
    height: 100

    Chip { objectName: "Category_Toggle"; labelName: "CategoryName_Text"; anchors { left: parent.left; right: parent.right; top: parent.top } height: 88; grouped: false }
    Rectangle {
        objectName: "SelectedLine_Img"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 48
        height: 4
        radius: 2
        color: Theme.brand
    }
}
