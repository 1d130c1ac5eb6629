import QtQuick
import QtQuick.Layouts
import kit

// The earn bar of the leaflet viewers: the advertiser, and the earn button under a lock that drains while the video
// plays. "sprite_bg_deactive", beside the button, glows once the lock is gone.
Card {
    id: bar

    property string script: "ViewLeafletBottomAdverUGUI"
    raised: true
    padding: 24

    RowLayout {
        Layout.fillWidth: true
        spacing: 24

        Rectangle {
            Layout.preferredWidth: 120
            Layout.preferredHeight: 120
            radius: Theme.cardRadius
            color: Theme.brandTint
            clip: true

            // Until the advertiser's logo comes, the box shows a shop sign rather than standing empty.
            Icon { anchors.centerIn: parent; name: "storefront"; size: 56; color: Theme.brand }
            Picture { objectName: "texture_logo"; anchors.fill: parent; radius: Theme.cardRadius; fit: "cover" }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Caption { objectName: "text_storeName"; lines: 1; visible: text.length > 0 }
            Heading { objectName: "text_title"; lines: 1; visible: text.length > 0 }
            Label { objectName: "text_contents"; size: Theme.secondarySize; lines: 2; visible: text.length > 0 }
            Caption { objectName: "text_dateLimit"; lines: 1; visible: text.length > 0 }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        SecondaryButton { objectName: "btn_linkURL"; text: "자세히 보기"; small: true; icon: "open_in_new" }
        Item {
            Layout.fillWidth: true
            implicitHeight: earn.implicitHeight

            Rectangle {
                objectName: "sprite_bg_deactive"
                anchors { fill: parent; margins: -6 }
                radius: Theme.buttonRadius + 6
                color: Theme.clear
                border { width: 6; color: Theme.points }
                opacity: 0
            }
            PrimaryButton {
                id: earn

                objectName: "btn_earnLeaflet"
                anchors.fill: parent
                small: true
                text: "포인트 받기"
                icon: "savings"
                fill: Theme.points
            }
            // The lock: it takes the pointer over the button while the cool time drains it.
            TapArea {
                objectName: "Img_earnDisable"
                property real fillAmount: 1
                anchors { fill: parent; topMargin: 10; bottomMargin: 10 }

                Rectangle {
                    anchors.fill: parent
                    radius: 20
                    color: Theme.darkFill
                    clip: true

                    Rectangle {
                        anchors { top: parent.top; bottom: parent.bottom; left: parent.left }
                        width: parent.width * (1 - parent.parent.fillAmount)
                        radius: 20
                        color: Theme.pointsDeep
                    }
                    Icon { anchors.centerIn: parent; name: "lock_clock"; size: 32; color: Theme.darkInk }
                }
            }
        }
    }
}
