import QtQuick
import QtQuick.Layouts
import kit

// The media import popup: the picked video looping, its frames in a strip, and the trim bar over them.
Panel {
    script: "UIMakeVideo_popupImportMedia"
    // Full-screen: nothing of the record panel shows through.
    property real f_bgAlpha: 1
    dark: true
    blocksPointer: true
    anchors.fill: parent
    color: Theme.clear

    Rectangle { objectName: "bg"; anchors.fill: parent; color: Theme.darkPage }

    RowLayout {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        height: Theme.headerHeight
        spacing: Theme.gap
        IconButton { objectName: "btn_exit"; icon: "close"; fill: Theme.glass }
        Title { Layout.fillWidth: true; text: "동영상 가져오기"; lines: 1 }
        PrimaryButton { objectName: "btn_next"; small: true; text: "다음"; icon: "chevron_right"; iconAfter: true; interactable: false }
    }

    // Where the video player goes once a video is shown.
    Item {
        objectName: "videoHost"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: trimArea.top; topMargin: Theme.gap; bottomMargin: Theme.gap }
    }

    // The strip's own ground. It stays opaque while the popup grows in and its background fades up, so that nothing of
    // the record panel below shows through the strip.
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: trimArea.top; bottom: parent.bottom; topMargin: -Theme.gap }
        color: Theme.darkPage
    }
    ColumnLayout {
        id: trimArea
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 6 * Theme.gap }
        spacing: Theme.gap

        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 600
            implicitHeight: 136

            Item {
                objectName: "snapShotList"
                anchors.centerIn: parent
                width: 600
                height: 120
                clip: true

                property string script: "QuarnoViewListUGUI QuarnoViewListInitMotionUGUI"
                property bool blocksPointer: true
                property string viewDir: "LAND"
                property string listItemRef: "ui/prefab/videomaker/import/UIMakeVideo_popupImportMediaListitem"
                property int i_wNum: 15
                property int i_hNum: 1
                property bool b_snapSlide: true
            }
            UIDivideRectBar { objectName: "divideRect"; anchors.fill: parent }
        }
        Item { implicitHeight: 40 }
    }
}
