import QtQuick
import QtQuick.Layouts
import kit

// The four exclusive sub-buttons and the view switch.
Canvas {
    Rectangle { anchors.fill: parent; color: Theme.page }
    Panel {
        script: "UIMainButtonGroup"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        height: 160
        color: Theme.card
        radius: Theme.cardRadius

        RowLayout {
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gap

            SubButton { name: "Leaflet_Mall_Btn"; text: "몰"; sprite: "mall_btn_disable" }
            SubButton { name: "Spread_Install_Btn"; text: "영상"; sprite: "video_btn_disable" }
            SubButton { name: "My_Page_Btn"; text: "마이"; sprite: "my_btn_disable" }
            SubButton { name: "More_Menu_Btn"; text: "더보기"; sprite: "more_btn_disable" }
            // A slot like the sub-buttons', so that the switch stands in line with them, inside the bar.
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Picture {
                    objectName: "View_Change_Btn"
                    script: "Button"
                    property bool pressed: false
                    property bool interactable: true
                    property bool blocksPointer: true
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 88
                    height: 88
                    source: "ui/atlas/uimainbutton/uimainbutton/image_view"
                    scale: pressed ? 0.92 : 1

                    // The ring that the sub-buttons' sprites draw themselves.
                    Rectangle {
                        z: -1
                        anchors.fill: parent
                        radius: width / 2
                        color: Theme.card
                        border { width: 3; color: Theme.line }
                    }
                }
            }
        }
    }

    // A sub-button is its sprite, which the code swaps as it is chosen, over its caption.
    component SubButton: Item {
        id: sub
        property string name
        property string text
        property string sprite
        Layout.fillWidth: true
        Layout.fillHeight: true
        Picture {
            id: picture
            objectName: sub.name
            script: "Button"
            property bool pressed: false
            property bool interactable: true
            property bool blocksPointer: true
            anchors.horizontalCenter: parent.horizontalCenter
            width: 88
            height: 88
            source: "ui/atlas/uimainbutton/uimainbutton/" + sub.sprite
            scale: pressed ? 0.92 : 1
        }
        Caption {
            anchors { horizontalCenter: parent.horizontalCenter; top: picture.bottom; topMargin: 4 }
            text: sub.text
            bold: !picture.interactable
            color: picture.interactable ? Theme.softInk : Theme.brand
        }
    }
}
