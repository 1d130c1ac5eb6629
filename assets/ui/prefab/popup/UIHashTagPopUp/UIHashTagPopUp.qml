import QtQuick
import kit

// The videos of one hashtag, four a row; the title is the tag.
Page {
    script: "UIHashTagPopUp"
    title: ""
    visibleCommonBG: true
    bgmSoundType: "PAUSE_TYPE"

    RecycleList {
        objectName: "ScrollView"
        anchors.fill: parent
        paddingSides: Theme.margin
        paddingEnd: Theme.margin
        loadingText: "영상을 불러오고 있어요"
        emptyArt: "video"
        emptyText: "아직 이 태그의 영상이 없어요"
        emptyDetail: "첫 영상을 올려 태그에 참여해 보세요."
    }
}
