import QtQuick
import QtQuick.Layouts
import kit

Page {
    script: "UIHistroyLeafletPointPopUp"
    // The header's name: a page of bare rows would not say what it lists.
    title: "포인트 내역"
    backName: "btn_exit"
    // Kept when hidden: opening it again reads on from the last page.
    immediateDestroy: false

    Card {
        id: balance
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: Theme.gap }

        RowLayout {
            spacing: 8
            Figure { objectName: "label_point"; text: "0" }
            // The unit, as the top bar that opens the page writes it: a bare figure would not say that it counts points.
            Heading { text: "LP"; color: Theme.pointsDeep }
        }
    }
    RecycleList {
        objectName: "ScrollView"
        anchors { left: parent.left; right: parent.right; top: balance.bottom; bottom: parent.bottom; topMargin: Theme.gap }
        padding: Theme.margin
        paddingStart: 0
        spacing: 0
        // An answer without entries would otherwise leave a blank box.
        emptyText: "아직 포인트 내역이 없어요"
    }
}
