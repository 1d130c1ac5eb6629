import QtQuick
import QtQuick.Layouts
import kit

Page {
    script: "UIHistroyLeafletPointPopUp"
    title: "포인트 내역"
    backName: "btn_exit"
    // Kept when hidden: opening it again reads on from the last page.
    immediateDestroy: false

    Card {
        id: balance
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: Theme.gap }

        RowLayout {
            spacing: Theme.gap
            Picture { Layout.preferredWidth: 72; Layout.preferredHeight: 72; source: "art/coins/lp" }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                SubLabel { text: "보유 포인트" }
                RowLayout {
                    spacing: 8
                    Figure { objectName: "label_point"; text: "0" }
                    Heading { text: "LP"; color: Theme.pointsDeep }
                }
            }
        }
    }
    RecycleList {
        objectName: "ScrollView"
        anchors { left: parent.left; right: parent.right; top: balance.bottom; bottom: parent.bottom; topMargin: Theme.gap }
        padding: Theme.margin
        paddingStart: 0
        spacing: 0
        emptyText: "아직 포인트 내역이 없어요"
        emptyDetail: "동네를 걸으며 포인트를 모아 보세요."
    }
}
