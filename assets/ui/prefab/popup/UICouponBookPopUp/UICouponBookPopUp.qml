import QtQuick
import QtQuick.Layouts
import kit

// The basketball event's coupon book: the member's summary, the chances left, and the coupons two to a row.
Page {
    script: "UICouponBookPopUp"
    title: "쿠폰 도감"
    backName: "Close_Btn"

    ColumnLayout {
        id: top
        anchors { left: parent.left; right: parent.right; margins: Theme.margin }
        spacing: Theme.gap

        Card {
            objectName: "MyInfo"
            padding: 24

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Avatar { objectName: "Profile_Img"; script: "UrlPicture"; size: 88 }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Label { objectName: "NickName_Text"; Layout.fillWidth: true; bold: true; lines: 1 }
                    RowLayout {
                        spacing: 8
                        Picture { source: "art/coins/tp"; Layout.preferredWidth: 36; Layout.preferredHeight: 36 }
                        Caption { objectName: "LP_Text" }
                        Picture { source: "art/items/battery"; Layout.preferredWidth: 36; Layout.preferredHeight: 36 }
                        Caption { objectName: "Battery_Text"; Layout.fillWidth: true; lines: 1 }
                    }
                }
            }
            Divider {}
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Picture { source: "art/items/puzzle_piece"; Layout.preferredWidth: 48; Layout.preferredHeight: 48 }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label { text: "쿠폰 획득 기회"; lines: 1 }
                    Caption { objectName: "Duration_Text"; Layout.fillWidth: true; text: "농구 게임에서 조각을 모아 쿠폰으로 바꿔요"; lines: 1 }
                }
                Title { objectName: "CouponCount_Text"; color: Theme.brandDeep }
                IconButton { objectName: "CouponPlus_Btn"; icon: "add_circle"; ink: Theme.brand }
            }
        }
    }

    RecycleList {
        objectName: "Scroller"
        anchors { left: parent.left; right: parent.right; top: top.bottom; bottom: parent.bottom; topMargin: Theme.gap }
        paddingSides: Theme.margin
        paddingEnd: Theme.margin
        spacing: Theme.gap
        emptyArt: "coupon"
        emptyText: "진행 중인 쿠폰 이벤트가 없어요"
    }

    // The event tabs: the hidden tab is cloned for each category the strip is given.
    Panel {
        objectName: "EventTab"
        script: "UICouponBookEventTab"

        Row {
            spacing: Theme.gap

            TapArea {
                objectName: "PrefabEventTabButton"
                script: "UICouponBookEventTabButton"
                visible: false
                width: Math.max(Theme.touchSize, name.implicitWidth + 48)

                SubLabel { id: name; objectName: "NameLabel"; anchors.centerIn: parent; bold: true; lines: 1 }
            }
        }
    }

    // Covers the list while it is asked for.
    Panel {
        objectName: "Block_Img"
        anchors { left: parent.left; right: parent.right; top: top.bottom; bottom: parent.bottom }
        blocksPointer: true
        color: Theme.alpha(Theme.page, 0.7)

        Spinner { anchors.centerIn: parent }
    }
}
