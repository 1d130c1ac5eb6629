import QtQuick3D

// Blends a picture, times the `tint` that the vertex shader gives it, over what is behind.
CustomMaterial {
    property real additive: 0
    property bool circular: false

    shadingMode: CustomMaterial.Unshaded
    fragmentShader: "shaders/picture.frag"
    cullMode: Material.NoCulling
    sourceBlend: CustomMaterial.One
    destinationBlend: CustomMaterial.OneMinusSrcAlpha
}
