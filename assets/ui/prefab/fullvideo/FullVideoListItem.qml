import QtQuick
import QtQuick.Layouts
import kit

// One leaflet video over the whole screen: its picture until the first frame, then the video, and its title and counts
// above the banner.
Panel {
    id: item

    property bool dark: true

    script: "FullVideoListItem"
    property bool blocksPointer: true
    width: 720
    height: parent ? parent.height : 1440
    color: Theme.darkPage

    UrlPicture { objectName: "Thumb_Img"; anchors.fill: parent; fit: "cover" }
    Picture { objectName: "Video_Img"; script: "MediaDisplay"; anchors.fill: parent; fit: "cover" }
    Spinner { objectName: "Loading"; anchors.centerIn: parent; visible: false }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 720
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.clear }
            GradientStop { position: 1; color: Theme.glass }
        }
    }
    ColumnLayout {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 440 }
        spacing: Theme.gap

        Heading { objectName: "Title_Text"; lines: 2; overPicture: true }
        RowLayout {
            spacing: Theme.gap

            Icon { name: "favorite"; size: 36; overPicture: true }
            Label { objectName: "Like_Text"; size: Theme.secondarySize; bold: true; overPicture: true; Layout.alignment: Qt.AlignVCenter }
            Item { implicitWidth: Theme.gap }
            Icon { name: "visibility"; size: 36; overPicture: true }
            Label { objectName: "View_Text"; size: Theme.secondarySize; bold: true; overPicture: true; Layout.alignment: Qt.AlignVCenter }
        }
    }
}
