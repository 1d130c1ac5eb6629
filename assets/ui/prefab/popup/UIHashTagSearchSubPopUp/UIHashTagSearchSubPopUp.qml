import QtQuick
import QtQuick.Layouts
import kit

// The tags that a word finds, with how many videos carry each.
Page {
    script: "UIHashTagSearchSubPopUp"
    title: "해시태그 검색"
    bgmSoundType: "PAUSE_TYPE"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Field {
            objectName: "InputField"
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            icon: "tag"
            placeholder: "해시태그를 검색해 보세요"

            IconButton { objectName: "Search_Btn"; icon: "search"; ink: Theme.brand }
        }
        RecycleList {
            objectName: "ScrollView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            paddingSides: Theme.margin
            paddingEnd: Theme.margin
            spacing: 8
        }
    }
    EmptyState {
        objectName: "Empty_Text"
        anchors.centerIn: parent
        art: "search"
        text: "찾는 해시태그가 없어요"
        detail: "다른 낱말로 찾아보세요."
        visible: false
    }
}
