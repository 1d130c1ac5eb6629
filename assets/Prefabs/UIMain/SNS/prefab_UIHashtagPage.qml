import QtQuick
import QtQuick.Layouts
import kit

// The hashtag page of the video screens: a search, the event banners and the popular tags with their videos.
Panel {
    script: "UIHashtagPage"
    blocksPointer: true
    dark: true
    anchors.fill: parent
    color: Theme.black

    // An indicator of the banner strip.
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

    RowLayout {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 16; rightMargin: Theme.margin }
        height: Theme.headerHeight
        spacing: 8

        IconButton { objectName: "btn_back"; icon: "arrow_back"; dark: true }
        Field {
            objectName: "input_search"
            Layout.fillWidth: true
            icon: "tag"
            placeholder: "해시태그 검색"
            dark: true

            IconButton { objectName: "btn_searchHashTag"; icon: "search"; dark: true }
        }
    }
    // The banners go up with the tags as the member scrolls them, and come back once the tags are at their start.
    Item {
        objectName: "quarnoListContainer"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        clip: true

        property string script: "QuarnoListContainer"
        property bool blocksPointer: true

        Item {
            id: banners
            objectName: "BannerBlock"
            y: 0
            width: parent.width
            height: 8 + 240 + 36 + Theme.gap

            property string script: "QuarnoListContainerInfo"

            Item {
                id: bannerList
                objectName: "list_banner"
                anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 8 }
                height: 240
                width: 656
                clip: true

                property string script: "UIHashtagBannerList QuarnoViewListInitMotionUGUI"
                property bool blocksPointer: true
                property string viewDir: "LAND"
                property string listItemRef: "Prefabs/UIMain/SNS/cells/HashtagBannerCell"
                property int i_wNum: 1
                property int i_hNum: 1
                property bool b_snapSlide: true
            }
            Row {
                objectName: "BannerIndicate_Group"
                property string script: "ToggleGroup"
                // Below the banners, so that they never lie over a banner's words.
                anchors { horizontalCenter: parent.horizontalCenter; top: bannerList.bottom; topMargin: 8 }
                spacing: 4

                Dot { objectName: "Indicate_1" }
                Dot { objectName: "Indicate_2" }
                Dot { objectName: "Indicate_3" }
                Dot { objectName: "Indicate_4" }
                Dot { objectName: "Indicate_5" }
                Dot { objectName: "Indicate_6" }
            }
        }
        Item {
            objectName: "ListBlock"
            y: banners.height
            width: parent.width
            height: parent.height - banners.height

            property string script: "QuarnoListContainerInfo"
            property string moveProp: "INCRESE"
            property bool b_list: true

            Item {
                objectName: "list_hashTag"
                anchors.fill: parent
                clip: true

                property string script: "UIHashtagPageList"
                property bool blocksPointer: true
                property string listItemRef: "Prefabs/UIMain/SNS/cells/HashtagPageRow"
                property int i_wNum: 1
                property real f_endRoom: camera.reach
            }
        }
    }
    SnsCameraButton {
        id: camera
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: Theme.margin + Theme.footInset }
    }
}
