import QtQuick
import QtQuick.Layouts
import kit

Panel {
    script: "UIAnnouncementsCell"
    height: 168
    radius: Theme.cardRadius
    color: Theme.card
    clip: true

    ColumnLayout {
        objectName: "Content"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: 0

        ToggleArea {
            id: header
            objectName: "UpDown_Toggle"
            grouped: false
            isOn: true
            Layout.fillWidth: true
            implicitHeight: 168

            RowLayout {
                anchors { fill: parent; leftMargin: 28; rightMargin: 20 }
                spacing: Theme.gap

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    // Anchored rather than laid out: a recycled cell's row kept the width of the empty badge.
                    Item {
                        Layout.fillWidth: true
                        implicitHeight: Math.max(typeBadge.implicitHeight, date.implicitHeight)

                        Badge { id: typeBadge; objectName: "AnnounceType_Text"; anchors.verticalCenter: parent.verticalCenter; tone: Theme.brand }
                        Caption {
                            id: date
                            objectName: "AnnounceDate_Text"
                            anchors { left: typeBadge.right; right: parent.right; leftMargin: 12; verticalCenter: parent.verticalCenter }
                            lines: 1
                        }
                    }
                    Label { objectName: "AnnounceTitle_Text"; bold: true; lines: 1 }
                }
                Icon { objectName: "Down_Arrow"; name: "expand_more"; color: Theme.softInk }
                Icon { objectName: "Up_Arrow"; name: "expand_less"; color: Theme.brand; visible: false }
            }
        }
        ColumnLayout {
            objectName: "Detail_Panel"
            Layout.leftMargin: 28
            Layout.rightMargin: 28
            Layout.bottomMargin: 32
            visible: false
            spacing: Theme.gap

            Divider {}
            Heading { objectName: "DetailTitle_Text" }
            Label { objectName: "DetailContents_Text"; soft: true }
        }
    }
}
