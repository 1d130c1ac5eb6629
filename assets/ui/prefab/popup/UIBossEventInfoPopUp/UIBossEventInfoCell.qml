import QtQuick
import QtQuick.Layouts
import kit

// One spot of a boss event, with the way to it on the map.
Panel {
    script: "UIBossEventInfoCell"
    height: 152
    radius: Theme.cardRadius
    color: Theme.card

    RowLayout {
        anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
        spacing: Theme.gap

        IconTile { icon: "storefront"; tone: Theme.danger; size: 88 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Heading { objectName: "Place_Text"; Layout.fillWidth: true; lines: 1 }
            Caption { objectName: "Address_Text"; Layout.fillWidth: true; lines: 1 }
        }
        SecondaryButton { objectName: "Place_Btn"; text: "위치 보기"; icon: "place"; small: true }
        Badge { objectName: "ComingSoon_Text"; text: "오픈 예정"; tone: Theme.danger }
    }
}
