import QtQuick
import QtQuick.Layouts
import kit

// The pay tab: the balance and this month's coupons, the event banners, and the two payment cards.
Panel {
    script: "UIQRBPayPage"
    anchors.fill: parent
    color: Theme.page

    Header { id: header; width: parent.width; title: "페이"; back: false }

    Scroll {
        objectName: "Body"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        paddingSides: Theme.margin
        paddingStart: Theme.gap
        paddingEnd: Theme.margin
        spacing: Theme.gap

        Card {
            dark: true
            color: Theme.brand
            spacing: 8

            SubLabel { text: "사용할 수 있는 TP" }
            TapArea {
                objectName: "LPPoint_Btn"
                Layout.fillWidth: true
                implicitHeight: 88
                radius: Theme.buttonRadius
                color: pressed ? Theme.alpha(Theme.white, 0.12) : Theme.clear

                RowLayout {
                    anchors.fill: parent
                    spacing: 12

                    Picture { source: "art/coins/tp"; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
                    Figure { objectName: "LPPoint_Text"; Layout.fillWidth: true; color: Theme.white; lines: 1 }
                    Icon { name: "chevron_right"; color: Theme.white }
                }
            }
            Divider { color: Theme.alpha(Theme.white, 0.24) }
            TapArea {
                objectName: "CouponPlus_Btn"
                Layout.fillWidth: true
                implicitHeight: 88
                radius: Theme.buttonRadius
                color: pressed ? Theme.alpha(Theme.white, 0.12) : Theme.clear

                RowLayout {
                    anchors.fill: parent
                    spacing: 12

                    Icon { name: "confirmation_number"; color: Theme.white }
                    Label { Layout.fillWidth: true; text: "이번 달 남은 구매권"; color: Theme.white; lines: 1 }
                    Title { objectName: "AvailableBuyCouponCount_Text"; color: Theme.white }
                    Icon { name: "add_circle_outline"; color: Theme.white }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: 280

            // A grey card with the list's spinner until the event banners have come.
            Rectangle { anchors.fill: parent; radius: Theme.cardRadius; color: Theme.fill }
            RecycleList {
                objectName: "ADBannerPanel"
                anchors.fill: parent
                horizontal: true
                paging: true
                emptyArt: "notice"
                // With no events, the strip says so in place of a bare grey card.
                emptyText: "진행 중인 이벤트가 없어요"
            }
            Panel {
                anchors { right: parent.right; bottom: parent.bottom; margins: 20; rightMargin: 20 + Math.max(0, parent.width - 656) }
                width: counter.implicitWidth + 32
                height: 44
                radius: 22
                color: Theme.glass

                Caption {
                    id: counter
                    objectName: "BannerCount_Text"
                    anchors.centerIn: parent
                    color: Theme.white
                    bold: true
                }
            }
        }

        Heading { Layout.topMargin: 8; text: "결제 카드" }
        ColumnLayout {
            objectName: "CardPanel"
            Layout.fillWidth: true
            spacing: Theme.gap

            RecycleList {
                objectName: "Card_List"
                Layout.fillWidth: true
                Layout.preferredHeight: 392
                horizontal: true
                paging: true
                spacing: Theme.gap
            }
            // The marks that the code adds go into the row.
            Panel {
                objectName: "CardToggle_Group"
                script: "ToggleGroup"
                readonly property Item childHost: marks
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: marks.implicitWidth
                implicitHeight: Theme.touchSize

                RowLayout { id: marks; anchors.fill: parent; spacing: 0 }
            }
        }
    }
}
