import QtQuick
import QtQuick.Layouts
import kit
import "../mainpage"

// Above the map, the sectors and the shop: the member, the missions and box, the figures and the token reserve.
Panel {
    objectName: "WhiteTopBar"
    script: "WhiteTopBar"
    anchors { left: parent.left; right: parent.right; top: parent.top }
    height: column.implicitHeight + 2 * Theme.gap
    color: Theme.card
    blocksPointer: true

    // The missions' and the box's badges, each over its icon.
    component Badged: Item {
        property alias icon: picture.name
        property alias dotName: dot.objectName

        implicitWidth: Theme.touchSize
        implicitHeight: Theme.touchSize

        Icon { id: picture; anchors.centerIn: parent; size: Theme.iconSize; color: Theme.ink }
        RedDot { id: dot; anchors { right: parent.right; top: parent.top; margins: 14 } }
    }

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gap }
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap

            UIMyProfile { objectName: "MyProfile" }
            TapArea {
                objectName: "NickName_Btn"
                Layout.fillWidth: true
                implicitHeight: 88

                Heading {
                    objectName: "NickName_Text"
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    lines: 1
                }
                RedDot { objectName: "Main_RedDot"; anchors { right: parent.right; top: parent.top; topMargin: 8 } }
            }
            Badged { icon: "flag"; dotName: "Mission_RedDot" }
            Badged { icon: "redeem"; dotName: "RandomBox_RedDot" }
        }
        RowLayout {
            spacing: 8

            FigureChip {
                icon: "battery_charging_full"
                tone: Theme.good
                Layout.preferredWidth: 240
                plusName: "BatteryPlus_Btn"
                Caption { objectName: "Battery_Text"; anchors.verticalCenter: parent.verticalCenter; width: parent.width; bold: true; color: Theme.ink; lines: 1 }
            }
            FigureChip {
                icon: "stars"
                tone: Theme.points
                Layout.preferredWidth: 220
                plusName: "LPPlus_Btn"
                TapArea {
                    objectName: "LPHistory_Btn"
                    anchors.fill: parent
                    Caption { objectName: "LP_Text"; anchors.verticalCenter: parent.verticalCenter; width: parent.width; bold: true; color: Theme.ink; lines: 1 }
                }
            }
            FigureChip {
                objectName: "QRB_Panel"
                icon: "toll"
                plusName: "QRBPlus_Btn"
                Layout.preferredWidth: 180
                Caption { objectName: "QRB_Text"; anchors.verticalCenter: parent.verticalCenter; width: parent.width; bold: true; color: Theme.ink; lines: 1 }
            }
        }
        RowLayout {
            spacing: Theme.gap

            Caption { objectName: "TokenRemainder_Text"; text: " 토큰 매장량 : 0%" }
            ProgressBar { objectName: "TokenRemainder_Slider"; Layout.fillWidth: true; minValue: 0; maxValue: 1; tone: Theme.points }
        }
    }
}
