import QtQuick
import QtQuick.Layouts
import kit

// The advert network's full-screen advert, over everything the app draws.
Canvas {
    Rectangle {
        anchors.fill: parent
        color: Theme.alpha(Theme.black, 0.7)  // the background colour the app asks for
        property bool blocksPointer: true
    }
    Picture {
        objectName: "Advert_Img"
        anchors { fill: parent; topMargin: 160; bottomMargin: 200; leftMargin: Theme.margin; rightMargin: Theme.margin }
        radius: Theme.cardRadius
        fit: "contain"
    }
    IconButton {
        objectName: "Close_Btn"
        anchors { left: parent.left; top: parent.top; margins: Theme.margin }
        icon: "close"
        ink: Theme.white
        fill: Theme.glass
    }
    Badge {
        anchors { right: parent.right; top: parent.top; margins: Theme.margin + 24 }
        text: "광고"
        tone: Theme.points
        solid: true
    }
    SecondaryButton {
        objectName: "Skip_Btn"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 72 }
        small: true
        icon: "skip_next"
        text: "건너뛰기"
    }
}
