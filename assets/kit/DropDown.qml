import QtQuick
import kit

// Shows one of its options; a tap opens them all in a sheet.
Well {
    id: box

    readonly property string widget: "DropDown"
    property var options: []
    property int value: 0
    property string placeholder
    // Of the sheet.
    property string title: placeholder
    property bool open: false
    readonly property bool chosen: value >= 0 && value < options.length

    highlighted: open || pressed

    Label {
        anchors { left: parent.left; leftMargin: 28; right: arrow.left }
        height: parent.height - 2
        text: box.chosen ? box.options[box.value] : box.placeholder
        color: box.chosen ? box.ink : box.hintInk
        lines: 1
    }
    Icon {
        id: arrow

        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        name: box.open ? "expand_less" : "expand_more"
        color: box.open ? box.accent : box.hintInk
    }
}
