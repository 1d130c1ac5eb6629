import QtQuick
import QtQuick3D
import "looks.js" as Looks

// What Sphere, Box, Cylinder and Cone share: centred on its position, and softly lit from the camera's upper left.
// Its size does not scale its children; `scale` does.
Group3D {
    id: root

    property real size: 1
    property real width: size
    property real height: size
    property real depth: size
    property color color: "white"
    property real gloss: 0.25
    property real glow: 0  // 1 shows the plain colour, unlit

    property url mesh
    property real meshBase: 0  // where the mesh's origin lies, in heights above its middle

    Model {
        source: root.mesh
        y: root.meshBase * root.height
        scale: Qt.vector3d(root.width, root.height, root.depth).times(0.01)
        materials: CustomMaterial {
            property vector4d paint: Looks.channels(root.color, Looks.opacityOf(root))
            property vector4d flash: Looks.flashOf(root)
            property real gloss: root.gloss
            property real glow: root.glow

            shadingMode: CustomMaterial.Unshaded
            vertexShader: "shaders/solid.vert"
            fragmentShader: "shaders/solid.frag"
            depthDrawMode: Material.AlwaysDepthDraw
            sourceBlend: paint.w < 1 ? CustomMaterial.One : CustomMaterial.NoBlend
            destinationBlend: paint.w < 1 ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
        }
    }
}
