import QtQuick
import QtQuick.Layouts
import kit

// One tag found, with how many videos use it.
Panel {
    script: "UIHashtagSearchPopupListItem"
    blocksPointer: true
    dark: true
    width: 656
    height: 112
    radius: 24
    color: Theme.alpha(Theme.white, 0.08)

    RowLayout {
        anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
        spacing: Theme.gap

        Icon { name: "tag"; size: 40; color: Theme.brandLight }
        Label { objectName: "label_hashtag"; Layout.fillWidth: true; bold: true; lines: 1; dark: true }
        Caption { text: "영상"; dark: true }
        Label { objectName: "label_dist"; size: Theme.secondarySize; bold: true; color: Theme.brandLight }
    }
}
