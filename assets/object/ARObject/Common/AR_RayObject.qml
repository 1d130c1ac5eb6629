import QtQuick
import kit
import kit3d

// What the player taps on a recognised product: a gift box glowing on the package, with a box to hit.
Group3D {
    script: "BoxCollider"
    colliderLayer: "ARTouch"
    colliderSize: Qt.vector3d(0.5, 0.5, 0.5)

    Sprite3D { source: "art/particles/glow"; width: 0.7; color: "#FFB020"; additive: true; sortingOrder: 2 }
    Box { width: 0.26; height: 0.2; depth: 0.26; y: 0.1; color: "#5B4BFF" }
    Box { width: 0.3; height: 0.07; depth: 0.3; y: 0.22; color: "#7B6DFF" }
    Box { width: 0.05; height: 0.28; depth: 0.31; y: 0.12; color: "#FFB020" }
    Box { width: 0.31; height: 0.28; depth: 0.05; y: 0.12; color: "#FFB020" }
    SequentialAnimation on y {
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 0.05; duration: 700; easing.type: Easing.InOutSine }
        NumberAnimation { from: 0.05; to: 0; duration: 700; easing.type: Easing.InOutSine }
    }
}
