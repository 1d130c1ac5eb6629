import QtQuick3D

// Hands `pixels` (PicturePixels or TextPixels) to a material.
TextureInput {
    id: root

    property var pixels
    readonly property Texture image: Texture {
        source: root.pixels.file
        textureData: root.pixels.pixelSize.width > 0 && root.pixels.file.toString() === "" ? root.pixels : null
        generateMipmaps: true
        mipFilter: Texture.Linear
        tilingModeHorizontal: Texture.ClampToEdge
        tilingModeVertical: Texture.ClampToEdge
    }

    texture: image  // a binding, so that it is set once this has its material
}
