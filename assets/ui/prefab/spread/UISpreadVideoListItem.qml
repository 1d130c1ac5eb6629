import QtQuick
import QtQuick.Layouts
import kit
import "../video"

// One full-screen row of the spread feed: the video, its error look and its menus.
Item {
    property string script: "UISpreadVideoListItem"
    property bool blocksPointer: true
    property bool dark: true

    // A row is as tall as the list it is made in: the whole screen on its own, less the bars in the bar scene.
    width: 720
    height: parent ? parent.height : 1440
    clip: true

    UIVideoPlayer { objectName: "uiVideoPlayer"; anchors.fill: parent }
    // Keeps the member's name, the caption and the counts readable over a bright video.
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 640
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.clear }
            GradientStop { position: 0.5; color: Theme.alpha(Theme.black, 0.45) }
            GradientStop { position: 1; color: Theme.alpha(Theme.black, 0.7) }
        }
    }
    ColumnLayout {
        objectName: "img_networkError"
        anchors.centerIn: parent
        width: 480
        spacing: Theme.gap
        visible: false
        Icon { Layout.alignment: Qt.AlignHCenter; name: "wifi_off"; size: 120; dark: true }
        Label { text: "영상을 불러오지 못했어요"; centered: true; bold: true }
        SubLabel { text: "잠시 후 다시 넘겨 보세요"; centered: true; dark: true }
    }
    Caption { objectName: "label_videoInfo"; anchors { left: parent.left; top: parent.top; margins: Theme.margin; topMargin: 200 } dark: true }
    RightMenus { objectName: "rightMenus" }
}
