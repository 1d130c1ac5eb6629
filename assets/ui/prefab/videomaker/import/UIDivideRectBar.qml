import QtQuick
import kit

// The trim bar: two handles, the band between them and the play header. Code places all four by their x.
Item {
    property string script: "UIDivideRect"

    Rectangle {
        objectName: "img_center"
        width: parent.width
        height: parent.height
        color: Theme.clear
        border.width: 6
        border.color: Theme.brand
    }
    Rectangle {
        objectName: "img_left"
        property bool blocksPointer: true
        width: 32
        height: parent.height
        radius: 8
        color: Theme.brand
        Icon { anchors.centerIn: parent; name: "chevron_left"; size: 32; color: Theme.white }
    }
    Rectangle {
        objectName: "img_right"
        property bool blocksPointer: true
        width: 32
        height: parent.height
        radius: 8
        color: Theme.brand
        Icon { anchors.centerIn: parent; name: "chevron_right"; size: 32; color: Theme.white }
    }
    Item {
        objectName: "img_playerHeader"
        property bool blocksPointer: true
        width: 32
        height: parent.height + 24
        Rectangle { anchors.centerIn: parent; width: 6; height: parent.height; radius: 3; color: Theme.white }
    }
    Caption {
        objectName: "label_videoTimeInfo"
        anchors { top: parent.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        dark: true
        text: " "
    }
}
