import QtQuick
import QtQuick.Layouts
import kit

// A member's followers or followings, one row each.
Page {
    script: "UIFollowNFollowingPopUp"
    titleName: "Text"
    bgmSoundType: "PAUSE_TYPE"
    actions: [ SubLabel { objectName: "Count_Text"; Layout.rightMargin: Theme.gap } ]

    RecycleList {
        objectName: "ScrollView"
        anchors.fill: parent
        paddingSides: Theme.margin
    }
    EmptyState {
        objectName: "Empty_Text"
        anchors.centerIn: parent
        art: "list"
        text: "아직 아무도 없어요"
        visible: false
    }
}
