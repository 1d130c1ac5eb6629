import QtQuick
import QtQuick.Layouts
import kit

// One popular tag: its name, a button to all its videos, and a strip of its newest ones.
Item {
    property string script: "UIHashTagSearchCell"
    height: 368

    RowLayout {
        id: head
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.margin; rightMargin: 16 }
        height: Theme.touchSize
        spacing: 8

        Title { objectName: "HashTag_Text"; Layout.fillWidth: true; lines: 1 }
        TextButton { objectName: "Plus_Btn"; text: "전체 보기"; icon: "chevron_right"; iconAfter: true; neutral: true }
    }
    RecycleList {
        objectName: "ScrollView"
        anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: parent.bottom; topMargin: 8 }
        horizontal: true
        paddingSides: Theme.margin
        // The strip starts and ends in line with the tag's name.
        paddingStart: Theme.margin
        paddingEnd: Theme.margin
        spacing: 12
    }
}
