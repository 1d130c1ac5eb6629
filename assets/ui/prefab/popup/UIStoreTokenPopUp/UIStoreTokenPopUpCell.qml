import QtQuick
import kit

// One product's icon in the store token popup; the frame marks the chosen one.
Card {
    script: "UIStoreTokenPopUpCell"
    tappable: true
    width: 184
    padding: 12

    Item {
        implicitWidth: 160
        implicitHeight: 160
        Picture { objectName: "Icon_Img"; anchors.fill: parent; fit: "cover"; radius: 24; placeholder: "art/items/storefront" }
        Rectangle {
            objectName: "Select_Img"
            anchors.fill: parent
            radius: 24
            color: Theme.clear
            border.color: Theme.brand
            border.width: 8
            visible: false
        }
    }
}
