import QtQuick
import QtQuick.Layouts
import kit

// One background sound: its album picture, title and singer, a play mark, and on the previewed row the check that
// chooses it. The code blends the row towards the selected tint by `blend` and fades the mark in by `markOpacity`.
Item {
    id: cell

    property string script: "UIMakeVideo_selectSndListItem"
    property bool blocksPointer: true
    property real blend: 0
    property real markOpacity: 0

    width: 656
    height: 128

    Rectangle {
        objectName: "img_bg"
        anchors { fill: parent; topMargin: 4; bottomMargin: 4 }
        radius: Theme.buttonRadius
        color: Qt.tint(Theme.darkCard, Theme.alpha(Theme.brand, 0.45 * Math.max(0, Math.min(1, cell.blend))))
    }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap
        Item {
            Layout.preferredWidth: 96
            Layout.preferredHeight: 96
            UrlPicture { objectName: "imgLoader"; anchors.fill: parent; radius: 16; placeholder: "art/empty/list" }
            Rectangle { anchors.centerIn: parent; width: 52; height: 52; radius: 26; color: Theme.glass }
            Icon { objectName: "img_playIcon"; anchors.centerIn: parent; name: "play_arrow"; color: Theme.white; size: 40 }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label { objectName: "label_title"; bold: true; lines: 1; Layout.fillWidth: true }
            SubLabel { objectName: "label_author"; lines: 1; Layout.fillWidth: true }
        }
        Item {
            Layout.preferredWidth: Theme.touchSize
            Layout.preferredHeight: Theme.touchSize
            Rectangle {
                objectName: "img_selected"
                anchors.centerIn: parent
                width: 64; height: 64; radius: 32
                color: Theme.brand
                opacity: cell.markOpacity
            }
            IconButton { objectName: "btn_sndChkIcon"; anchors.centerIn: parent; icon: "check"; ink: Theme.white }
        }
    }
}
