import QtQuick
import QtQuick.Layouts
import kit

// My page: the member's profile, rankings and balances over four tabs of thumbnails. The header blocks collapse as
// the grid scrolls up.
Popup {
    id: page

    script: "UIMyPagePopup"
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
            height: 452
            color: Theme.card

            ColumnLayout {
                objectName: "uiMyProfile"
                anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 16 }
                spacing: 16

                RowLayout {
                    spacing: 24
                    TapArea {
                        objectName: "btn_profile"
                        Layout.preferredWidth: 136
                        Layout.preferredHeight: 136
                        Avatar { objectName: "img_profile"; anchors.fill: parent; size: 136 }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        Title { objectName: "label_nick"; lines: 1 }
                        SubLabel { objectName: "label_id"; lines: 1 }
                    }
                    IconButton { objectName: "btn_editProfile"; icon: "edit" }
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
                RowLayout {
                    objectName: "TopIndicate"
                    property string script: "UIMyPagePopupTopIndicate"
                    spacing: Theme.gap
                    Repeater {
                        model: [["btn_gotoWallet", "toll", "label_qrbCoinValue"], ["btn_gotoUseLPHistory", "savings", "label_lpValue"],
                                ["btn_chargeBatter", "battery_charging_full", "label_batteryValue"]]
                        delegate: Card {
                            required property var modelData
                            objectName: modelData[0]
                            tappable: true
                            padding: 12
                            Layout.fillWidth: true
                            Layout.preferredHeight: 80
                            RowLayout {
                                spacing: 6
                                Icon { name: modelData[1]; size: 32; color: Theme.brand }
                                Label { objectName: modelData[2]; size: Theme.secondarySize; bold: true; lines: 1; Layout.fillWidth: true }
                            }
                        }
                    }
                }
                Item { Layout.fillHeight: true }
            }
        }
        Panel {
            objectName: "MiddleBlock"
            property string script: "QuarnoListContainerInfo"
            y: 452
            width: parent.width
            height: 276
            color: Theme.page

            ColumnLayout {
                objectName: "middleMenu"
                property string script: "UIMyPageMiddleMenu"
                anchors { fill: parent; margins: Theme.margin; topMargin: 16; bottomMargin: 16 }
                spacing: 12

                RowLayout {
                    spacing: Theme.gap
                    Card {
                        objectName: "btn_viewRank"
                        tappable: true
                        Layout.fillWidth: true
                        Layout.preferredHeight: 88
                        Label { objectName: "label_basketHistoryInfo"; Layout.alignment: Qt.AlignCenter; size: Theme.secondarySize; lines: 1 }
                    }
                    Card {
                        objectName: "btn_viewBossRank"
                        tappable: true
                        Layout.fillWidth: true
                        Layout.preferredHeight: 88
                        Label { objectName: "label_bossHistoryInfo"; Layout.alignment: Qt.AlignCenter; size: Theme.secondarySize; lines: 1 }
                    }
                }
                RowLayout {
                    spacing: Theme.gap
                    Repeater {
                        model: [["btn_couponPiece", "extension", "label_couponPieceCnt", "조각"], ["btn_coupon", "confirmation_number", "label_couponCnt", "쿠폰"],
                                ["btn_useLPHistory", "receipt_long", "", "LP 내역"], ["btn_barCode", "qr_code_2", "", "결제"]]
                        delegate: Card {
                            required property var modelData
                            objectName: modelData[0]
                            tappable: true
                            Layout.fillWidth: true
                            padding: 8
                            Layout.preferredHeight: 128
                            RowLayout {
                                Layout.alignment: Qt.AlignCenter
                                spacing: 4
                                Icon { name: modelData[1]; size: 32; color: Theme.brand }
                                Label { objectName: modelData[2]; visible: modelData[2] !== ""; size: Theme.secondarySize; bold: true; lines: 1 }
                            }
                            Caption { text: modelData[3]; lines: 1; Layout.alignment: Qt.AlignHCenter }
                        }
                    }
                }
            }
        }
        Panel {
            objectName: "TabBlock"
            property string script: "QuarnoListContainerInfo"
            y: 728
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
                    anchors { fill: parent; leftMargin: 16; rightMargin: 16; topMargin: 8; bottomMargin: 14 }
                    segmented: true
                    SnsTab { objectName: "tab_my"; text: "내 영상"; isOn: true }
                    SnsTab { objectName: "tab_favorite"; text: "좋아요" }
                    SnsTab { objectName: "tab_videoMsg"; text: "영상 편지" }
                    SnsTab { objectName: "tab_event"; text: "이벤트" }
                }
                Rectangle { objectName: "img_activeRect"; y: parent.height - 8; width: 172; height: 6; radius: 3; color: Theme.brand }
            }
        }
        Panel {
            objectName: "ListBlock"
            property string script: "QuarnoListContainerInfo"
            property string moveProp: "INCRESE"
            property bool b_list: true
            y: 824
            width: parent.width
            height: parent.height - 824
            color: Theme.page

            Repeater {
                model: [["list_my", 1, "UIMyPageThumbnailList", "UIMyPageThumbnailListItem", "empty_my", "아직 올린 영상이 없어요", "영상을 찍어 첫 영상을 올려 보세요."],
                        ["list_favorite", 2, "UIMyPageThumbnailList", "UIMyPageThumbnailListItem", "empty_favorite", "좋아요한 영상이 없어요", "마음에 드는 영상에 하트를 눌러 보세요."],
                        ["list_videoMsg", 3, "UIMyPageThumbnailList", "UIMyPageThumbnailListItem", "empty_videoMsg", "받은 영상 편지가 없어요", "친구에게 영상 편지를 받으면 여기에 모여요."],
                        ["list_event", 4, "UIMyPageEventList", "UIMyPageEventBannerThumbnailListItem", "empty_event", "진행 중인 이벤트가 없어요", ""]]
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
                model: [["empty_my", "video", "아직 올린 영상이 없어요", "영상을 찍어 첫 영상을 올려 보세요."],
                        ["empty_favorite", "video", "좋아요한 영상이 없어요", "마음에 드는 영상에 하트를 눌러 보세요."],
                        ["empty_videoMsg", "notice", "받은 영상 편지가 없어요", "친구에게 영상 편지를 받으면 여기에 모여요."],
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

    Panel {
        id: topBar

        objectName: "TopBar"
        width: parent.width
        height: Theme.headerHeight
        color: Theme.card

        IconButton { objectName: "btn_close"; anchors.verticalCenter: parent.verticalCenter; x: 12; icon: "arrow_back" }
        Title { anchors { left: parent.left; leftMargin: 104; verticalCenter: parent.verticalCenter } text: "마이 페이지" }
        RowLayout {
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            spacing: 0
            IconButton { objectName: "btn_findFriend"; icon: "person_search" }
            IconButton { objectName: "btn_staking"; icon: "savings" }
            IconButton { objectName: "btn_community"; icon: "forum" }
            IconButton { objectName: "btn_setting"; icon: "settings" }
            IconButton { objectName: "btn_moreMenu"; icon: "more_vert" }
        }
        Rectangle { objectName: "_couponInventoryReddotImg"; visible: false; width: 1; height: 1; color: Theme.danger }
    }

    Item {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 + Theme.footInset }
        width: 128
        height: 128

        Rectangle {
            objectName: "obj_tooltip"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 8 }
            width: tip.implicitWidth + 2 * Theme.margin
            height: 64
            radius: 32
            color: Theme.white
            Caption { id: tip; anchors.centerIn: parent; text: "나만의 영상을 찍어 보세요!" }
        }
        TapArea {
            objectName: "btn_gotoRecordScene"
            script: "BottomCameraBtn"
            anchors.fill: parent
            Rectangle { anchors.fill: parent; radius: 64; color: Theme.white }
            Rectangle { anchors.centerIn: parent; width: 104; height: 104; radius: 52; color: Theme.danger }
            Icon { anchors.centerIn: parent; name: "videocam"; size: 56; color: Theme.white }
        }
    }
}
