import QtQuick
import QtQuick3D
import engine
import kit
import "looks.js" as Looks

// One unit square of a SlippyMap, from its north-west corner, showing `part` of a texture.
Node {
    id: root

    readonly property SlippyMap map: parent as SlippyMap
    property string source
    property rect part: Qt.rect(0, 0, 1, 1)  // from the upper left
    // The tile's north-west corner and side on the ground, in halves of the map's extent, for the haze at its edge.
    // Its layer sets it as it lays the tile: worked out here, it cost a script run for every tile in every frame of
    // a pan, and the garbage of each.
    property alias place: material.place
    // The fragment shader's resource path without ".frag": the leaning view's hazy ground, or the flat view's.
    property string shader: "shader/TileSet"

    Model {
        source: "#Rectangle"
        materials: CustomMaterial {
            id: material
            property TextureInput picture: PictureInput { pixels: art }
            property bool blank: root.source === ""
            property vector4d part: Qt.vector4d(root.part.x, root.part.y, root.part.width, root.part.height)
            property vector3d place
            property vector4d haze: Looks.channels(root.map?.haze ?? Theme.page, 1)

            shadingMode: CustomMaterial.Unshaded
            vertexShader: "shaders/tile.vert"
            fragmentShader: "../" + root.shader + ".frag"
            cullMode: Material.NoCulling
            depthDrawMode: Material.NeverDepthDraw  // so that nothing lying on the ground is cut by it
        }
    }

    PicturePixels {
        id: art
        source: root.source
    }
}
