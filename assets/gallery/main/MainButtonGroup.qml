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

            SubButton { objectName: "Leaflet_Mall_Btn"; text: "몰"; icon: "storefront" }
            SubButton { objectName: "Spread_Install_Btn"; text: "영상"; icon: "smart_display" }
            SubButton { objectName: "My_Page_Btn"; text: "마이"; icon: "person" }
            SubButton { objectName: "More_Menu_Btn"; text: "더보기"; icon: "more_horiz" }
            IconButton { objectName: "View_Change_Btn"; icon: "map"; raised: true }
        }
    }

    component SubButton: TapArea {
        id: sub
        property string icon
        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: Theme.buttonRadius
        // A selected sub-button takes no clicks: that is how it shows.
        color: interactable ? Theme.page : Theme.brandTint
        Column {
            anchors.centerIn: parent
            spacing: 4
            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: sub.icon; color: sub.interactable ? Theme.softInk : Theme.brand }
            Caption { anchors.horizontalCenter: parent.horizontalCenter; text: sub.text; bold: !sub.interactable }
        }
    }
}
