import QtQuick
import QtQuick.Layouts
import kit

// One popular tag: its name, its more button and a strip of its videos.
Item {
    property string script: "UIHashtagPageListItem"
    property bool dark: true
    width: 720
    height: 368

    RowLayout {
        id: head
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.margin; rightMargin: 16 }
        height: Theme.touchSize
        spacing: 8

        Icon { name: "tag"; size: 40; color: Theme.brandLight }
        Title { objectName: "label_name"; Layout.fillWidth: true; lines: 1; dark: true }
        TextButton { objectName: "btn_more"; text: "더보기"; icon: "chevron_right"; iconAfter: true; dark: true }
    }
    Item {
        objectName: "list_thumb"
        anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: parent.bottom; leftMargin: Theme.margin; topMargin: 8; bottomMargin: 16 }
        clip: true

        property string script: "UIHashtagPageSubList QuarnoViewListInitMotionUGUI"
        property bool blocksPointer: true
        property string viewDir: "LAND"
        property string listItemRef: "Prefabs/UIMain/SNS/cells/HashtagStripCell"
        property int i_wNum: 4
        property int i_hNum: 1
        property int i_xSpacing: 12
    }
}
