import QtQuick
import kit

// The map's ground. It fades into `haze` towards its edge, so put that colour behind the WorldView.
Group3D {
    readonly property string widget: "MapView"
    property real extent: 2560  // the side of the ground; a tile's is 256 at a whole zoom
    property real cameraDistance: 800
    property real cameraTilt: 30
    property color haze: Theme.page

    colliderSize: Qt.vector3d(extent, 0, extent)
}
