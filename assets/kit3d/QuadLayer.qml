import QtQuick3D
import engine
import "looks.js" as Looks

// Every instanced quad of one sorting order that faces the camera, or every one that does not: one quad drawn once for
// each, its picture taken from the stage's atlas. The stage makes these as its quads need them.
Model {
    id: root

    property int sortingOrder
    property bool billboard
    property AtlasPixels atlas
    property QuadInstances instances

    source: "#Rectangle"
    instancing: instances
    depthBias: Looks.depthBias(sortingOrder)
    materials: PictureMaterial {
        property TextureInput picture: TextureInput {
            readonly property Texture image: Texture {
                textureData: root.atlas
                generateMipmaps: true
                mipFilter: Texture.Linear
                tilingModeHorizontal: Texture.ClampToEdge
                tilingModeVertical: Texture.ClampToEdge
            }

            texture: image  // a binding, so that it is set once this has its material
        }
        property bool billboard: root.billboard

        vertexShader: "shaders/instanced.vert"
        fragmentShader: "shaders/instanced.frag"
    }
}
