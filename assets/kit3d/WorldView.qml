import QtQuick
import engine

// Draws 3D space through the main camera, over whatever lies behind it. It must fill its canvas.
// Of several, the one shown last draws.
Item {
    id: root

    readonly property string script: "WorldView"
    property var eye: null
    readonly property bool draws: !!eye && GraphicsInfo.api !== GraphicsInfo.Software

    anchors.fill: parent

    onDrawsChanged: {
        const others = Stage.viewport.hosts.filter(host => host !== root);
        Stage.viewport.hosts = draws ? [root, ...others] : others;
    }
}
