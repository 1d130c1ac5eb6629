import QtQuick
import kit

// One sub-category of the shop's strips.
Panel {
    script: "UISubCategoryCell"
    width: 216
    height: 88

    Chip { objectName: "Category_Toggle"; anchors.fill: parent; grouped: false }
    Rectangle {
        objectName: "SelectedLine_Img"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 48
        height: 4
        radius: 2
        color: Theme.brand
    }
}
