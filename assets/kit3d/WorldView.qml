import QtQuick
import engine

// Draws 3D space through the main camera, over whatever lies behind it. It must fill its canvas.
// Of several, the one shown last draws.
Item {
    id: root

    readonly property string script: "WorldView"
    property var eye: null
    // Multisampling smooths the edges of solids, at about half of each draw's cost on a software renderer; a world of
    // flat pictures, which bring their own soft edges, does without.
    property bool smoothEdges: true
    readonly property bool draws: !!eye && GraphicsInfo.api !== GraphicsInfo.Software

    anchors.fill: parent

    onDrawsChanged: {
        const others = Stage.viewport.hosts.filter(host => host !== root);
        Stage.viewport.hosts = draws ? [root, ...others] : others;
    }
}
