import QtQuick
import QtQuick.Layouts
import kit

// The advert network's strip at the foot of the screen.
Canvas {
    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 640
        height: 100
        color: Theme.card
        blocksPointer: true

        Picture { objectName: "Advert_Img"; anchors.fill: parent; fit: "cover" }
        Badge {
            anchors { right: parent.right; bottom: parent.top; bottomMargin: 8 }
            text: "AD"
            tone: Theme.ink
            solid: true
        }
    }
}
