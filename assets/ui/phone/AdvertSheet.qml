import QtQuick
import QtQuick.Layouts
import kit

// The advert network's full-screen advert, over everything the app draws.
Canvas {
    id: sheet

    // As the app asks for them: the corner of the close button, and the colour behind the advert.
    property bool closeOnLeft: false
    property color backdrop: Theme.black

    Rectangle {
        anchors.fill: parent
        color: sheet.backdrop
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
        x: sheet.closeOnLeft ? Theme.margin : parent.width - width - Theme.margin
        anchors { top: parent.top; topMargin: Theme.margin }
        icon: "close"
        ink: Theme.white
        fill: Theme.glass
    }
    Badge {
        x: sheet.closeOnLeft ? parent.width - width - Theme.margin - 24 : Theme.margin + 24
        anchors { top: parent.top; topMargin: Theme.margin + 24 }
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
