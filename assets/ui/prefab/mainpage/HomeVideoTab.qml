import QtQuick
import QtQuick.Layouts
import kit

// The home page's third tab: a list of videos of the kind chosen.
Item {
    RowLayout {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.margin; rightMargin: Theme.margin }
        spacing: 8

        DropDown { objectName: "Video_DropDown"; Layout.preferredWidth: 300; title: "영상 목록" }
        Spacer {}
        IconButton { objectName: "HashTag_Btn"; icon: "tag" }
        IconButton { objectName: "Shot_Btn"; icon: "videocam"; fill: Theme.brand; ink: Theme.white }
    }
    RecycleList {
        objectName: "Video_List"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; topMargin: Theme.gap }
        paddingSides: Theme.margin
        paddingEnd: Theme.margin
        spacing: Theme.gap
        loadingText: "영상을 불러오고 있어요"
        emptyArt: "video"
        emptyText: "아직 영상이 없어요"
        emptyDetail: "첫 영상을 올려 이웃에게 동네를 보여 주세요."
    }
}
