import QtQuick
import QtQuick.Layouts
import kit

// The offer provider's wall, over everything the app draws: one offer that pays its points at once.
Canvas {
    Rectangle {
        anchors.fill: parent
        color: Theme.page
        property bool blocksPointer: true
    }
    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin; topMargin: 120 }
        spacing: Theme.gap

        Title { text: "무료 충전소" }
        Caption { objectName: "Member_Text"; Layout.fillWidth: true }
        Card {
            Layout.fillWidth: true
            RowLayout {
                spacing: Theme.gap
                Picture { source: "art/items/storefront"; Layout.preferredWidth: 96; Layout.preferredHeight: 96 }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Label { text: "동네 가게 앱 설치하기"; lines: 1 }
                    SubLabel { text: "설치하고 실행하면 300P"; lines: 1 }
                }
                PrimaryButton { objectName: "Offer_Btn"; text: "참여"; small: true }
            }
        }
        Spacer {}
    }
    IconButton {
        objectName: "Close_Btn"
        anchors { right: parent.right; top: parent.top; margins: Theme.margin }
        icon: "close"
    }
}
