import QtQuick
import QtQuick.Layouts
import kit

Page {
    script: "SampleFeed"
    title: "오늘의 영상"
    color: Theme.page
    actions: Badge { objectName: "Page_Txt"; Layout.rightMargin: Theme.gap }

    Item {
        objectName: "Pages"
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: Theme.gap }
        width: 656
        height: 1000
        clip: true

        property string script: "QuarnoViewListUGUI"
        property bool blocksPointer: true
        property string listItemRef: "gallery/core/FeedPage"
        property int i_wNum: 1
        property bool b_snapSlide: true
    }
    Caption {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: 3 * Theme.gap }
        text: "위아래로 밀어서 넘겨 보세요"
    }
    Note {
        objectName: "Loading_Txt"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: 2 * Theme.gap }
        visible: false
        icon: "hourglass_top"
        text: "다음 영상을 불러오는 중이에요"
    }
}
