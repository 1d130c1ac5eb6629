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
                    spacing: 8

                    RowLayout {
                        spacing: 12
                        Badge { objectName: "AnnounceType_Text"; tone: Theme.brand; lines: 1 }
                        Caption { objectName: "AnnounceDate_Text"; Layout.fillWidth: true; lines: 1 }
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
