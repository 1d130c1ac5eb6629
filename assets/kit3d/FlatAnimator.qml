import QtQuick
import "clips.js" as Clips

// The Animator for flat items: it plays the Clips declared in it, whose Tracks move the items around it.
Item {
    readonly property string widget: "Animator"
    // { states, transitions }, or the resource path of a .json file of the same. Without one each clip is a state.
    property var controller

    property var clips: []
    property Clip shownClip

    function describeClips() { return Clips.describe(clips); }
    function showClip(name, seconds) { shownClip = Clips.show(clips, shownClip, name, seconds); }

    Component.onCompleted: clips = Array.from(resources).filter(each => each instanceof Clip)
}
