import QtQuick
import QtQuick.Layouts
import kit

// One notification, marked while it is unread.
Panel {
    id: item

    property bool read: true
    property string sprite_readIcon: "ui/atlas/uimypagepushhistory/UIMyPagePushHistory/read"
    property string sprite_readYetIcon: "ui/atlas/uimypagepushhistory/UIMyPagePushHistory/readYet"

    script: "UIMyPage_historyPushListItem"
    blocksPointer: true
    width: 592
    height: 152
    radius: Theme.buttonRadius
    color: item.read ? Theme.card : Theme.brandTint

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.margin }
        spacing: Theme.gap

        Picture {
            objectName: "img_dispReadIcon"
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: Theme.gap
            Layout.preferredWidth: 72
            Layout.preferredHeight: 72
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Label { objectName: "label_eventTitle"; Layout.fillWidth: true; bold: true; lines: 1 }
                Caption { objectName: "label_date"; lines: 1 }
            }
            SubLabel { objectName: "label_content"; Layout.fillWidth: true; lines: 2 }
        }
    }
}
