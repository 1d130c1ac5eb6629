import QtQuick
import QtQuick.Layouts
import kit

// One running store event in the map's drawer.
Panel {
    script: "UIMapEventCell"
    width: 560
    radius: Theme.cardRadius
    color: Theme.page

    // What the drawer's trigger meets.
    Item { objectName: "Collider"; anchors.fill: parent }

    RowLayout {
        anchors { fill: parent; margins: 24; topMargin: 20; bottomMargin: 20 }
        spacing: 24

        Panel {
            Layout.preferredWidth: 136
            Layout.preferredHeight: 136
            radius: Theme.cardRadius
            color: Theme.card
            Icon { anchors.centerIn: parent; name: "storefront"; size: 56; color: Theme.faintInk }
            Picture { objectName: "Logo_Img"; anchors.fill: parent; anchors.margins: 8; fit: "contain"; radius: 24 }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Heading { objectName: "Title_Text"; Layout.fillWidth: true; lines: 2 }
            Caption { objectName: "Day_Text"; Layout.fillWidth: true; lines: 2 }
            // Its padding stands out to the left, so that its words line up with the lines above.
            TextButton { objectName: "Detail_Btn"; Layout.leftMargin: -Theme.gap; text: "자세히 보기"; icon: "chevron_right"; iconAfter: true }
        }
    }
}
