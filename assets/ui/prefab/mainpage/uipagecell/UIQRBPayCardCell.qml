import QtQuick
import QtQuick.Layouts
import kit

// One payment card of the pay page; a tap shows its barcode.
Panel {
    script: "UIQRBPayCardCell"
    width: 656
    height: 392

    TapArea {
        objectName: "Card_Btn"
        anchors.fill: parent
        radius: Theme.cardRadius
        color: Theme.card
        scale: pressed ? 0.98 : 1

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 248
            radius: Theme.cardRadius
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.brand }
                GradientStop { position: 1; color: Theme.brandDeep }
            }

            ColumnLayout {
                anchors { left: parent.left; top: parent.top; margins: Theme.margin }
                width: parent.width - 240
                spacing: 8

                Title { objectName: "CardTitle_Text"; Layout.fillWidth: true; color: Theme.white; lines: 1 }
            }
            Picture {
                objectName: "Card_Img"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.margin }
                width: 168
                height: 168
            }
        }
        RowLayout {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            height: 144 - 2 * Theme.margin
            spacing: 12

            Icon { name: "schedule"; color: Theme.softInk; Layout.alignment: Qt.AlignTop }
            Label {
                objectName: "Warning_Text"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                soft: true
                size: Theme.secondarySize
                lines: 3
            }
        }
    }
}
