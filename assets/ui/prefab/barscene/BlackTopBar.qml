import QtQuick
import QtQuick.Layouts
import kit

// A video header: following or recommended videos, and the doors to hashtags and my page.
Panel {
    objectName: "BlackTopBar"
    script: "BlackTopBar"
    property string activeToggleColor: "#FFFFFFFF"    // white on the dark header, as the videos' own tabs
    property string deactiveToggleColor: "#FFB4BAC6"  // Theme.darkSoftInk
    dark: true
    anchors { left: parent.left; right: parent.right; top: parent.top }
    height: 112 + 2 * Theme.gap
    color: Theme.darkPage

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        IconButton { objectName: "btn_findHashtag"; icon: "tag" }
        Item { Layout.fillWidth: true }
        TapArea { objectName: "btn_following"; implicitWidth: 140; Label { objectName: "label_follow"; anchors.centerIn: parent; text: "팔로잉"; bold: true; soft: true } }
        TapArea { objectName: "btn_recommend"; implicitWidth: 140; Label { objectName: "label_recomment"; anchors.centerIn: parent; text: "추천"; bold: true } }
        Item { Layout.fillWidth: true }
        IconButton { objectName: "btn_profile"; icon: "person" }
    }
}
