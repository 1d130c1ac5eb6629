import QtQuick
import kit
import kit3d

// What the player taps on a recognised product: a gift box glowing on the package, with a box to hit.
Group3D {
    script: "BoxCollider"
    colliderLayer: "ARTouch"
    colliderSize: Qt.vector3d(0.3, 0.3, 0.3)

    Sprite3D { source: "art/particles/glow"; width: 0.36; color: "#FFB020"; additive: true; sortingOrder: 2 }
    Box { width: 0.13; height: 0.1; depth: 0.13; y: 0.05; color: "#5B4BFF" }
    Box { width: 0.15; height: 0.035; depth: 0.15; y: 0.11; color: "#7B6DFF" }
    Box { width: 0.025; height: 0.14; depth: 0.155; y: 0.06; color: "#FFB020" }
    Box { width: 0.155; height: 0.14; depth: 0.025; y: 0.06; color: "#FFB020" }
    SequentialAnimation on y {
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 0.025; duration: 700; easing.type: Easing.InOutSine }
        NumberAnimation { from: 0.025; to: 0; duration: 700; easing.type: Easing.InOutSine }
    }
}
