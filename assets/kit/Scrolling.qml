import QtQuick
import QtQuick.Layouts
import kit

// What Scroll, ScrollRow and RecycleList share: a clipped window with a slim indicator.
Item {
    id: view

    property string script
    property bool blocksPointer: true
    property bool horizontal: false
    property bool scrollable: true
    // Whether the ends give when they are pulled.
    property bool elastic: true
    property bool indicator: !horizontal
    property real spacing: 0
    property real padding: 0
    property real paddingStart: padding
    property real paddingEnd: padding
    property real paddingSides: padding

    // Driven by the widget.
    property real position: 0
    property real contentLength: 0
    property bool racing: false

    Layout.fillWidth: true
    Layout.fillHeight: !horizontal
    clip: true
    onPositionChanged: if (thumb.visible) fade.restart()

    // A press on racing content only stops it.
    Item {
        property bool blocksPointer: view.racing

        anchors.fill: parent
        z: 1
    }
    Rectangle {
        id: thumb

        readonly property real window: view.horizontal ? view.width : view.height
        readonly property real track: window - 16
        readonly property real range: Math.max(1, view.contentLength - window)
        readonly property real length: Math.max(56, track * window / (window + range))
        readonly property real start: 8 + (track - length) * Math.max(0, Math.min(1, view.position / range))

        x: view.horizontal ? start : view.width - 12
        y: view.horizontal ? view.height - 12 : start
        z: 1
        width: view.horizontal ? length : 6
        height: view.horizontal ? 6 : length
        visible: view.indicator && range > 1
        radius: 3
        color: Theme.faintInk
        opacity: 0

        SequentialAnimation {
            id: fade

            PropertyAction { target: thumb; property: "opacity"; value: 0.8 }
            PauseAnimation { duration: 700 }
            NumberAnimation { target: thumb; property: "opacity"; to: 0; duration: Theme.entrance }
        }
    }
}
