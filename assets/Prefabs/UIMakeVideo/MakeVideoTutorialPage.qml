import QtQuick
import QtQuick.Layouts
import kit

// One page of the maker's tutorial: its picture, and on the last page the start button.
Item {
    property string script: "MakeVideo_tutorialListItem"
    property bool blocksPointer: true
    width: 720
    height: 1440

    Picture {
        objectName: "img"
        anchors.fill: parent
        fit: "cover"
    }
    PrimaryButton {
        objectName: "btn"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 160 }
        text: "시작하기"
    }
}
