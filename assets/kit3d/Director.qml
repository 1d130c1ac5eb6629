import QtQuick

// One timeline of named tracks, each a Clip, that play together; the engine moves the time and mutes tracks. A track's
// `events` ({ time, name, text }) are raised as the time passes them: an audio track's names are sound clips.
Item {
    readonly property string widget: "PlayableDirector"
    property real duration: 1

    property var tracks: []

    function describeTracks() {
        return tracks.map(track => ({ name: track.name, events: track.events }));
    }

    function showFrame(seconds, muted) {
        for (const track of tracks) {
            track.enabled = !muted.includes(track.name);
            if (track.enabled)
                track.currentFrame = Math.min(seconds, track.duration);
        }
    }

    Component.onCompleted: tracks = Array.from(resources).filter(each => each instanceof Clip)
}
