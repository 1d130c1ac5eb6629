import QtQuick
import QtQuick3D
import "looks.js" as Looks

// What Sprite3D and Text3D share.
Group3D {
    id: root

    property real width
    property real height
    property point anchor: Qt.point(0.5, 0.5)  // the point that lies on the node, from the lower left
    property bool billboard: false  // faces the camera, however the node is turned
    property real roll: 0  // degrees anticlockwise, about the anchor
    property bool round: false  // cuts the picture to a circle
    property bool additive: false
    property int sortingOrder: 0
    property bool drawn: true

    property var pixels
    property color tint: "white"

    Model {
        source: "#Rectangle"
        visible: root.drawn && root.pixels.pixelSize.width > 0
        depthBias: Looks.depthBias(root.sortingOrder)
        materials: PictureMaterial {
            property TextureInput picture: PictureInput { pixels: root.pixels }
            property vector4d paint: Looks.channels(root.tint, Looks.opacityOf(root))
            property vector4d frame: Qt.vector4d(root.anchor.x, root.anchor.y, root.width, root.height)
            property real roll: root.roll
            property bool billboard: root.billboard

            additive: root.additive ? 1 : 0
            circular: root.round
            vertexShader: "shaders/quad.vert"
        }
    }
}
