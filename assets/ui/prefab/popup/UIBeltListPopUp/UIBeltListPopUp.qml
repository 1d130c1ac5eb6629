import QtQuick
import QtQuick.Layouts
import kit

// The summoned monsters in the order they come: the next one on top, the rest after it.
Page {
    script: "UIBeltListPopUp"
    title: "소환 몬스터 목록"
    backName: "Close_Btn"
    footer: PrimaryButton { objectName: "Battery_Btn"; text: "배터리 충전하기"; icon: "battery_charging_full" }

    ColumnLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 8 }
        spacing: Theme.gap

        Card {
            Layout.fillWidth: true
            color: Theme.brandTint
            padding: 24
            RowLayout {
                spacing: Theme.gap
                Picture { Layout.preferredWidth: 96; Layout.preferredHeight: 96; source: "art/pins/mileage_monster" }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Caption { objectName: "Order_Text"; text: "다음 차례"; color: Theme.brand; font.bold: true }
                    Title { objectName: "MonsterName_Text"; Layout.fillWidth: true; lines: 1 }
                    Label { objectName: "MonsterLP_Text"; bold: true; color: Theme.pointsDeep }
                }
                IconButton { objectName: "Tip_Btn"; icon: "help_outline"; ink: Theme.softInk }
            }
        }
        SubLabel { text: "이어서 나올 몬스터" }
        RecycleList {
            objectName: "Belt_List"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gap
            emptyArt: "list"
            emptyText: "기다리는 몬스터가 없어요"
        }
    }
}
