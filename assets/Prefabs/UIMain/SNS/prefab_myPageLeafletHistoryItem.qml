import QtQuick
import QtQuick.Layouts
import kit

// One earning or use of leaflet points.
Panel {
    id: item

    property bool earned: true

    script: "UIMyPage_leafletHistoryListItem"
    blocksPointer: true
    width: 592
    height: 112
    radius: Theme.buttonRadius
    color: Theme.card

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.margin }
        spacing: Theme.gap

        Panel {
            objectName: "img_useIcon"
            Layout.preferredWidth: 80
            Layout.preferredHeight: 80
            radius: 40
            color: item.earned ? Theme.pointsTint : Theme.fill

            Caption {
                objectName: "label_iconStatus"
                anchors.centerIn: parent
                color: item.earned ? Theme.pointsDeep : Theme.softInk
                bold: true
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Label { objectName: "label_historyDesc"; lines: 1 }
            Caption { objectName: "label_date"; lines: 1 }
        }
        Label { objectName: "label_amount"; bold: true; color: item.earned ? Theme.pointsDeep : Theme.ink }
    }
}
