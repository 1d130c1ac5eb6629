import QtQuick
import QtQuick.Layouts
import kit

// The bar at the top of a page: a back button, the title, and its children as actions at the right.
Panel {
    id: header

    default property alias actions: actionRow.data
    property string title
    property string titleName  // names the title for code that sets it
    property bool back: true
    property string backName: "Back_Btn"
    property string backIcon: "arrow_back"

    Layout.fillWidth: true
    implicitWidth: 720
    implicitHeight: Theme.headerHeight

    IconButton {
        objectName: header.back ? header.backName : ""
        anchors.verticalCenter: parent.verticalCenter
        x: 12
        visible: header.back
        icon: header.backIcon
    }
    Title {
        objectName: header.titleName
        anchors { left: parent.left; leftMargin: header.back ? 104 : Theme.margin; right: actionRow.left }
        height: parent.height - 2
        text: header.title
        lines: 1
    }
    RowLayout {
        id: actionRow

        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        spacing: 0
    }
}
