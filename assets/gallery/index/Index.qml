import QtQuick
import QtQuick.Layouts
import kit

Page {
    id: page

    property int count: 0

    title: "갤러리"
    back: false
    color: Theme.card
    actions: Badge { text: page.count + "개 화면"; Layout.rightMargin: Theme.gap }

    RecycleList { objectName: "Entries"; anchors.fill: parent; paddingEnd: Theme.margin }
    EmptyState { anchors.centerIn: parent; visible: page.count === 0; art: "search"; text: "맞는 화면이 없어요" }
}
