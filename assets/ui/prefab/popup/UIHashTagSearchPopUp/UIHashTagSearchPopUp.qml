import QtQuick
import QtQuick.Layouts
import kit

// The hashtag home: event banners, a search field and the popular tags with their newest videos.
Page {
    script: "UIHashTagSearchPopUp"
    title: "해시태그"
    bgmSoundType: "PAUSE_TYPE"

    // An indicator of the banner strip: wide and white for the banner shown.
    component Dot: ToggleArea {
        implicitWidth: 28
        implicitHeight: 28

        Rectangle {
            anchors.centerIn: parent
            width: parent.isOn ? 24 : 12
            height: 12
            radius: 6
            color: parent.isOn ? Theme.white : Theme.alpha(Theme.white, 0.5)
        }
    }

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
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 310

            RecycleList {
                objectName: "Banner_Scroll"
                anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
                horizontal: true
                snapping: true
                // Slower than anything the popup's own drag and scroll handlers leave moving: the strip rests on a
                // banner by itself only after a press stopped it between two.
                snapVelocity: 40
                clip: true
                // The banner in the middle of the strip is the one it is on.
                property real snapWatchOffset: 0.5
            }
            Row {
                objectName: "BannerToggle_Group"
                property string script: "ToggleGroup"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 46 }
                spacing: 4

                Dot { objectName: "BannerToggle_1" }
                Dot { objectName: "BannerToggle_2" }
                Dot { objectName: "BannerToggle_3" }
                Dot { objectName: "BannerToggle_4" }
                Dot { objectName: "BannerToggle_5" }
                Dot { objectName: "BannerToggle_6" }
            }
        }
        Heading { Layout.leftMargin: Theme.margin; text: "인기 해시태그" }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            RecycleList {
                objectName: "ScrollView"
                anchors.fill: parent
                paddingEnd: Theme.margin
                spacing: Theme.gap
                emptyArt: "search"
                emptyText: "아직 인기 해시태그가 없어요"
                emptyDetail: "영상에 태그를 달아 첫 인기 태그를 만들어 보세요."
            }
            Spinner { objectName: "ProgressBar_Block"; anchors.centerIn: parent }
        }
    }
}
