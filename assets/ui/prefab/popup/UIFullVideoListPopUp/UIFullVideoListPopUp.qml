import QtQuick
import kit

// The full-screen feed: one video a page, moved one at a time by a flick.
Popup {
    script: "UIFullVideoListPopUp"
    dark: true
    visibleCommonBG: false
    bgmSoundType: "PAUSE_TYPE"

    Rectangle { anchors.fill: parent; color: Theme.black }

    RecycleList {
        objectName: "ScrollView"
        anchors.fill: parent
        snapping: true
        snapVelocity: 100
        snapAlign: 0.5
        indicator: false
        snapSeconds: 0.25
        elastic: true
        emptyArt: "video"
        emptyText: "볼 수 있는 영상이 없어요"
    }
    IconButton {
        objectName: "Close_Btn"
        anchors { left: parent.left; top: parent.top; margins: 24 }
        icon: "arrow_back"
        ink: Theme.white
        fill: Theme.glass
    }
}
