import QtQuick
import "clips.js" as Clips

// A node that plays the Clips declared in it.
Group3D {
    readonly property string widget: "Animator"
    // { states, transitions }, or the resource path of a .json file of the same. Without one each clip is a state.
    property var controller
    // From 0 to 1: lights up every solid below, most at its rim.
    property real flash: 0
    property color flashColor: "white"

    property var clips: []
    property Clip shownClip

    function describeClips() { return Clips.describe(clips); }
    // The last clip gives back what it moved before the next one takes hold.
    function showClip(name, seconds) { shownClip = Clips.show(clips, shownClip, name, seconds); }

    Component.onCompleted: clips = Array.from(resources).filter(each => each instanceof Clip)
}
