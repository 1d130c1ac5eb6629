import QtQuick.Timeline

// Tracks (or plain KeyframeGroups) that play together. Frames are seconds.
Timeline {
    property string name
    property real duration: 1
    property bool loop: false
    property var events: []  // { time: seconds, name, text }

    endFrame: duration
}
