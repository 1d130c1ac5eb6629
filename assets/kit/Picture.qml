import QtQuick
import engine

// A picture resource or a texture. Its implicit size is the picture's own.
//
//   source        a resource path without the ending; code may set a sprite or a texture
//   placeholder   a resource that shows while there is no source
//   fit           "contain" (the default), "cover" or "stretch"
//   radius        rounds the corners; half the width or more makes it round
//   tint, grey    multiplies the colours; takes them away
//   slice         the edges that keep their size (also sliceLeft, sliceTop, sliceRight, sliceBottom)
//   fill          "horizontal" (from the left), "vertical" (from the bottom) or "radial" (clockwise from the top),
//                 as far as fillAmount; fillReversed goes the other way
//   uvOrigin, uvSize   the part that shows, from 0 to 1 and from the lower left
PictureItem {
    readonly property string widget: "Image"
    property string script
    property real slice: 0

    sliceLeft: slice
    sliceTop: slice
    sliceRight: slice
    sliceBottom: slice
    windowSize: Qt.size(Stage.width, Stage.height)
}
