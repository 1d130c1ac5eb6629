import QtQuick
import QtQuick.Layouts
import kit

// A row of Tab items of equal width: underlined, or `segmented` in a rounded track.
Panel {
    id: tabs

    readonly property string widget: "ToggleGroup"
    default property alias content: row.data
    readonly property Item childHost: row
    property bool segmented: false
    property bool allowSwitchOff: false
    // Over a video or a picture: the tabs' words take a Label's look for that.
    property bool overPicture: false

    Layout.fillWidth: true
    implicitWidth: 480
    implicitHeight: segmented ? Theme.touchSize : 96
    radius: Theme.buttonRadius
    color: !segmented ? Theme.clear : dark ? Theme.darkCard : Theme.alpha(Theme.softInk, 0.12)

    Divider {
        anchors.bottom: parent.bottom
        width: parent.width
        visible: !tabs.segmented && !tabs.overPicture
    }
    RowLayout {
        id: row

        readonly property bool segmented: tabs.segmented
        readonly property bool overPicture: tabs.overPicture

        anchors.fill: parent
        spacing: 0
    }
}
