import QtQuick
import QtQuick.Layouts
import kit

// One plain row of the developer's list page.
Panel {
    script: "TempListCell"
    blocksPointer: true
    width: 656
    height: 104
    radius: Theme.buttonRadius
    color: Theme.card

    Label {
        objectName: "Content_Txt"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
        lines: 1
    }
}
