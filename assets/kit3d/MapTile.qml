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
    // The fragment shader's resource path without ".frag": the leaning view's hazy ground, or the flat view's.
    property string shader: "shader/TileSet"

    Model {
        source: "#Rectangle"
        materials: CustomMaterial {
            property TextureInput picture: PictureInput { pixels: art }
            property bool blank: root.source === ""
            property vector4d part: Qt.vector4d(root.part.x, root.part.y, root.part.width, root.part.height)
            property vector3d place: Qt.vector3d(root.x, root.z, root.scale.x).times(2 / (root.map?.extent ?? 1))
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
