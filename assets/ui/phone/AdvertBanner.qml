import QtQuick
import QtQuick.Layouts
import kit

// The advert network's strip at the foot of the screen. The band is as wide as the screen, so that nothing of the
// page shows beside the advert on a wide one.
Canvas {
    // Pages and sheets keep clear of the strip while it shows.
    Component.onCompleted: Theme.adverts++
    Component.onDestruction: Theme.adverts--

    Panel {
        objectName: "Advert_Strip"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.advertHeight
        color: Theme.card
        blocksPointer: true

        Divider { anchors { left: parent.left; right: parent.right; top: parent.top } }
        Picture {
            id: advert

            objectName: "Advert_Img"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 640
            height: parent.height
            fit: "cover"
        }
        // On the advert's own corner, so that it never lies over the page or the bar above the strip.
        Badge {
            objectName: "Advert_Mark"
            anchors { left: advert.left; top: parent.top; margins: 8 }
            text: "AD"
            tone: Theme.ink
            solid: true
        }
    }
}
