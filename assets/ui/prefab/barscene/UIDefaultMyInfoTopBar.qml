import QtQuick
import QtQuick.Layouts
import kit

// The member's batteries, points and first token, for any screen's header.
Panel {
    script: "UIDefaultMyInfoTopBar"
    implicitHeight: 64 + 2 * Theme.gap
    color: Theme.card

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        spacing: 8

        FigureChip {
            icon: "battery_charging_full"
            tone: Theme.good
            plusName: "BatteryPlus_Btn"
            Caption { objectName: "Battery_Text"; anchors.verticalCenter: parent.verticalCenter; width: parent.width; bold: true; color: Theme.ink; lines: 1 }
        }
        FigureChip {
            icon: "stars"
            tone: Theme.points
            plusName: "LPPlus_Btn"
            Caption { objectName: "LP_Text"; anchors.verticalCenter: parent.verticalCenter; width: parent.width; bold: true; color: Theme.ink; lines: 1 }
        }
        Panel {
            Layout.fillWidth: true
            implicitHeight: 64
            radius: height / 2
            color: Theme.page
            RowLayout {
                anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
                spacing: 4
                Icon { name: "toll"; size: 32; color: Theme.brand }
                Caption { objectName: "QRB_Text"; Layout.fillWidth: true; bold: true; color: Theme.ink; lines: 1 }
            }
        }
    }
}
