import QtQuick
import QtQuick.Layouts
import kit

// The in-app push banner: it slides down from above the screen and stays until it is tapped.
Canvas {
    script: "UIPushNoti"
    sortingOrder: 9000  // above the app's popups, below its overlays

    Card {
        objectName: "Content"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap; topMargin: 24 }
        tappable: true
        raised: true
        padding: 24

        RowLayout {
            spacing: Theme.gap

            IconTile { icon: "notifications_active"; size: 72 }
            Label { objectName: "Noti_Text"; Layout.fillWidth: true; lines: 2 }
            Icon { name: "close"; color: Theme.faintInk }
        }
    }
}
