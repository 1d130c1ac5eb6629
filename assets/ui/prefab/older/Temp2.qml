import QtQuick
import QtQuick.Layouts
import kit

// A developer's page: the video screens' list with two thousand plain rows.
Page {
    script: "Temp2"
    title: "목록 시험"
    back: false
    color: Theme.page

    Spinner { anchors.centerIn: parent }
    Item {
        objectName: "list_temp"
        visible: false  // shown once its rows are in
        // As wide as a row, and centred, so that a wide screen leaves no gap at one side.
        anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; topMargin: Theme.gap }
        width: 656
        clip: true

        property string script: "QuarnoViewListUGUI"
        property bool blocksPointer: true
        property string listItemRef: "ui/prefab/older/TempListCell"
        property int i_wNum: 1
        property int i_ySpacing: 8

        // Covers the spinner once the rows are in.
        Rectangle { anchors.fill: parent; z: -1; color: Theme.page }
    }
}
