import QtQuick
import engine

// The root of a 2D screen: at least 720 by 1440 units, scaled to fill the window.
Item {
    readonly property string widget: "Canvas"
    property string script
    property int sortingOrder: 0
    // 0 fits whichever side is tighter, 1 the width, 2 the height.
    property int match: 0

    readonly property real widthScale: Stage.width / 720
    readonly property real heightScale: Stage.height / 1440

    z: sortingOrder
    scale: match === 1 ? widthScale : match === 2 ? heightScale : Math.min(widthScale, heightScale)
    transformOrigin: Item.TopLeft
    width: Stage.width / scale
    height: Stage.height / scale
}
