import QtQuick
import QtQuick.Layouts
import kit

// Another member's page: their profile with a follow button and their rankings, over four tabs of their thumbnails. The
// header blocks collapse as the grid scrolls up.
Popup {
    id: page

    script: "UIFriendInfoPopup"
    visibleCommonBG: false

    Rectangle { anchors.fill: parent; color: Theme.page }

    Item {
        objectName: "quarnoListContainer"
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom }
        clip: true

        property string script: "QuarnoListContainer"
        property bool blocksPointer: true

        Panel {
            objectName: "ProfileBlock"
            property string script: "QuarnoListContainerInfo"
            y: 0
            width: parent.width
            height: 500
            color: Theme.card

            ColumnLayout {
                objectName: "uiFriendProfile"
                property string script: "UIFriendProfile"
                anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 16 }
                spacing: 16

                RowLayout {
                    spacing: 24
                    TapArea {
                        objectName: "btn_profile"
                        Layout.preferredWidth: 136
                        Layout.preferredHeight: 136
                        Thumbnail { objectName: "imgLoader"; anchors.fill: parent; radius: 68; failIcon: "person" }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        Title { objectName: "label_nick"; lines: 1 }
                        SubLabel { objectName: "label_id"; lines: 1 }
                    }
                    IconButton { objectName: "btn_listMsg"; icon: "mail" }
                }
                RowLayout {
                    spacing: 0
                    Repeater {
                        model: [["btn_follower", "label_followerCnt", "팔로워"], ["btn_following", "label_followingCnt", "팔로잉"],
                                ["btn_favorite", "label_favoriteCnt", "좋아요"]]
                        delegate: TapArea {
                            required property var modelData
                            objectName: modelData[0]
                            Layout.fillWidth: true
                            Layout.preferredHeight: 96
                            ColumnLayout {
                                anchors.centerIn: parent
                                spacing: 0
                                Label { objectName: modelData[1]; size: Theme.titleSize; bold: true; centered: true; Layout.alignment: Qt.AlignHCenter }
                                Caption { text: modelData[2]; Layout.alignment: Qt.AlignHCenter }
                            }
                        }
                    }
                }
                Label { objectName: "label_profileDescription"; soft: true; lines: 2 }
                PrimaryButton {
                    objectName: "btn_follow"
                    readonly property color c_followBtnColor: Theme.brand
                    readonly property color c_followingBtnColor: Theme.softInk

                    text: "팔로우"
                    fill: c_followBtnColor
                }
                Item { Layout.fillHeight: true }
            }
        }
        Panel {
            objectName: "MiddleBlock"
            property string script: "QuarnoListContainerInfo"
            y: 500
            width: parent.width
            height: 152
            color: Theme.page

            RowLayout {
                objectName: "middleMenu"
                property string script: "UIFriendInfoPageMiddleMenu"
                anchors { fill: parent; margins: Theme.margin; topMargin: 16; bottomMargin: 16 }
                spacing: Theme.gap

                Card {
                    objectName: "btn_viewRank"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Label { objectName: "label_basketHistoryInfo"; Layout.fillWidth: true; centered: true; size: Theme.secondarySize; lines: 2 }
                }
                Card {
                    objectName: "btn_viewBossRank"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Label { objectName: "label_bossHistoryInfo"; Layout.fillWidth: true; centered: true; size: Theme.secondarySize; lines: 2 }
                }
            }
        }
        Panel {
            objectName: "TabBlock"
            property string script: "QuarnoListContainerInfo"
            y: 652
            width: parent.width
            height: 96
            color: Theme.card

            Item {
                objectName: "bottomTabGroup"
                property string script: "QuarnoTabGroup"
                property string c_activeTabBG: Theme.alpha(Theme.brand, 0.16).toString()
                property string c_normalTabBG: Theme.alpha(Theme.brand, 0).toString()
                anchors.fill: parent

                Tabs {
                    objectName: "tabs_videoList"
                    anchors.fill: parent
                    SnsTab { objectName: "tab_my"; text: "내 영상" }
                    SnsTab { objectName: "tab_favorite"; text: "좋아요" }
                    SnsTab { objectName: "tab_videoMsg"; text: "영상 편지" }
                    SnsTab { objectName: "tab_event"; text: "이벤트" }
                }
                Rectangle { objectName: "img_activeRect"; y: parent.height - 6; width: 180; height: 6; radius: 3; color: Theme.brand }
            }
        }
        Panel {
            objectName: "ListBlock"
            property string script: "QuarnoListContainerInfo"
            property string moveProp: "INCRESE"
            property bool b_list: true
            y: 748
            width: parent.width
            height: parent.height - 748
            color: Theme.page

            Repeater {
                model: [["list_my", 5, "UIMyPageThumbnailList", "UIMyPageThumbnailListItem", "empty_my"],
                        ["list_favorite", 6, "UIMyPageThumbnailList", "UIMyPageThumbnailListItem", "empty_favorite"],
                        ["list_videoMsg", 7, "UIMyPageThumbnailList", "UIMyPageThumbnailListItem", "empty_videoMsg"],
                        ["list_event", 8, "UIMyPageEventList", "UIMyPageEventBannerThumbnailListItem", "empty_event", "진행 중인 이벤트가 없어요", ""]]
                delegate: Item {
                    required property var modelData
                    objectName: modelData[0]
                    anchors.fill: parent
                    clip: true
                    visible: false

                    property string script: modelData[2]
                    property bool blocksPointer: true
                    property int videoPopupType: modelData[1]
                    property string emptyLook: modelData[4]
                    property string listItemRef: "Prefabs/UIMain/SNS/" + modelData[3]
                    property int i_wNum: 3
                    property int i_xSpacing: 3
                    property int i_ySpacing: 3
                }
            }
            Repeater {
                model: [["empty_my", "video", "아직 올린 영상이 없어요", ""],
                        ["empty_favorite", "video", "좋아요한 영상이 없어요", ""],
                        ["empty_videoMsg", "notice", "영상 편지가 없어요", ""],
                        ["empty_event", "list", "진행 중인 이벤트가 없어요", ""]]
                delegate: EmptyState {
                    required property var modelData
                    objectName: modelData[0]
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 48 }
                    visible: false
                    art: modelData[1]
                    text: modelData[2]
                    detail: modelData[3]
                }
            }
        }
    }

    SnsCameraButton {
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: Theme.margin + Theme.footInset }
        invitation: "나만의 영상을 찍어 보세요!"
    }

    Panel {
        id: topBar

        objectName: "TopBar"
        width: parent.width
        height: Theme.headerHeight
        color: Theme.card

        IconButton { objectName: "btn_close"; anchors.verticalCenter: parent.verticalCenter; x: 12; icon: "arrow_back" }
        Title { anchors { left: parent.left; leftMargin: 104; verticalCenter: parent.verticalCenter } text: "프로필" }
        Row {
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            IconButton { objectName: "btn_gotoUseLPHistory"; icon: "receipt_long" }
            IconButton { objectName: "btn_chargeBatter"; icon: "battery_charging_full" }
        }
    }
}
