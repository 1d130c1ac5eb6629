import QtQuick
import kit

// The video widget: its player, the surface that shows the frames, the loading mark and the paused mark.
Item {
    id: widget

    property string script: "MediaPlayer UIVideoPlayer"
    // Taps pause and resume, and double taps are reported.
    property bool b_togglePause: true
    // The surface's tint while no video shows.
    property color c_initVideoColor: Theme.darkPage
    property string sizeOption: "OUTSIDE"

    clip: true

    Rectangle { anchors.fill: parent; color: Theme.darkPage }
    Picture {
        objectName: "Display"
        script: "MediaDisplay"
        anchors.centerIn: parent
        width: widget.width
        height: widget.height
        fit: "stretch"
    }
    Spinner {
        objectName: "Progress"
        anchors.centerIn: parent
        dark: true
        visible: false
    }
    Icon {
        objectName: "PlayIcon"
        anchors.centerIn: parent
        name: "play_arrow"
        size: 160
        dark: true
        visible: false
    }
}
