import QtQuick
import engine

// A picture resource or a texture in the node's x-y plane. Quad lists the other properties.
Quad {
    id: root

    readonly property string widget: "SpriteRenderer"
    property string source
    property color color: "white"
    property real pixelsPerUnit: 100

    width: picture.pixelSize.width / pixelsPerUnit
    height: picture.pixelSize.width > 0 ? width * picture.pixelSize.height / picture.pixelSize.width : 0
    tint: color
    pixels: picture

    PicturePixels {
        id: picture
        source: root.source
    }
}
