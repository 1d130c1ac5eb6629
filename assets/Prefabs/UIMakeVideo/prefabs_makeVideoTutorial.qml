import QtQuick
import kit

// The video maker's first-use tutorial: five pages, one screen each, that a tap moves on.
Canvas {
    objectName: "Canvas"
    script: "UIMakeVideo_tutorial"
    sortingOrder: 30
    property bool blocksPointer: true

    Rectangle { anchors.fill: parent; color: Theme.page }
    Item {
        objectName: "descList"
        anchors.fill: parent
        clip: true

        property string script: "QuarnoViewListUGUI"
        property bool blocksPointer: true
        property string listItemRef: "Prefabs/UIMakeVideo/MakeVideoTutorialPage"
        property int i_wNum: 1
        property bool b_snapSlide: true
        property bool b_springEffect: false
    }
}
