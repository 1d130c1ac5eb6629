import QtQuick
import QtQuick.Layouts
import kit

// The bar's sector page: who holds which part of the map, and what it pays them.
Panel {
    script: "ErectPage"
    anchors.fill: parent
    color: Theme.page

    Header { id: header; width: parent.width; title: "섹터"; back: false }
    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; margins: Theme.margin; topMargin: 8 }
        spacing: Theme.gap

        Card {
            objectName: "Notice_Img"
            Layout.fillWidth: true
            color: Theme.brandTint
            padding: 24
            RowLayout {
                spacing: Theme.gap
                Icon { name: "campaign"; size: 44; color: Theme.brand }
                Label { objectName: "Notice_Text"; Layout.fillWidth: true; lines: 2 }
            }
        }
        RecycleList {
            objectName: "Sector_List"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gap
            emptyArt: "list"
            emptyText: "아직 주인이 정해진 섹터가 없어요"
        }
    }
}
