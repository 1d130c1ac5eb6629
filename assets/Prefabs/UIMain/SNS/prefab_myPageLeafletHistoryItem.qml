import QtQuick
import QtQuick.Layouts
import kit

// One earning or use of leaflet points.
Panel {
    id: item

    property bool earned: true
    property string texture_earn: "ui/atlas/uihistroyleafletpointpopup/UIHistroyLeafletPointPopUp/get"
    property string texture_use: "ui/atlas/uihistroyleafletpointpopup/UIHistroyLeafletPointPopUp/use"

    script: "UIMyPage_leafletHistoryListItem"
    blocksPointer: true
    width: 592
    height: 112
    radius: Theme.buttonRadius
    color: Theme.card

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.margin }
        spacing: Theme.gap

        Picture { objectName: "img_useIcon"; Layout.preferredWidth: 80; Layout.preferredHeight: 80 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Label { objectName: "label_historyDesc"; Layout.fillWidth: true; lines: 1 }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Badge { objectName: "label_iconStatus"; tone: item.earned ? Theme.good : Theme.danger }
                Caption { objectName: "label_date"; Layout.fillWidth: true; lines: 1 }
            }
        }
        Label { objectName: "label_amount"; bold: true; color: item.earned ? Theme.pointsDeep : Theme.ink }
    }
}
