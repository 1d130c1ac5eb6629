import QtQuick
import QtQuick.Layouts
import kit

// The advert network's rewarded video, over everything the app draws: it may be closed once its count has run out.
Canvas {
    Rectangle {
        anchors.fill: parent
        color: Theme.alpha(Theme.black, 0.8)
        property bool blocksPointer: true
    }
    Picture {
        objectName: "Advert_Img"
        anchors { fill: parent; topMargin: 200; bottomMargin: 240; leftMargin: Theme.margin; rightMargin: Theme.margin }
        radius: Theme.cardRadius
        fit: "contain"
    }
    Badge {
        anchors { left: parent.left; top: parent.top; margins: Theme.margin + 24 }
        text: "보상형 광고"
        tone: Theme.points
        solid: true
    }
    Label {
        objectName: "Countdown_Text"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 120 }
        dark: true
        bold: true
    }
    IconButton {
        objectName: "Close_Btn"
        anchors { right: parent.right; top: parent.top; margins: Theme.margin }
        icon: "close"
        ink: Theme.white
        fill: Theme.glass
    }
    SecondaryButton {
        objectName: "Skip_Btn"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 96 }
        small: true
        icon: "skip_next"
        text: "건너뛰기"
    }
}
