import QtQuick
import kit3d

// A storybook lying on the ground: tapped, its cover swings open, light rises from its pages and coins spill out.
// Its box takes the tap, on the layer that the camera's raycaster reaches; the opening's clip calls for the coins as
// the cover lands.
Group3D {
    script: "BookCameraScript BoxCollider"
    colliderLayer: "ARTouch"
    colliderSize: Qt.vector3d(0.9, 0.3, 0.7)
    property string touchSound: "sounds/findingtoken/BlackholeTouch"
    property string coinDropSound: "sounds/common/DropCoinSnd"

    // The closed book, until a tap opens it.
    Group3D {
        id: closed
        Box { width: 0.8; height: 0.14; depth: 0.6; color: "#F55252"; gloss: 0.5 }
        Box { y: 0.075; width: 0.74; height: 0.02; depth: 0.56; color: "#FFF8E8" }
        Box { y: 0.09; width: 0.2; height: 0.01; depth: 0.2; color: "#FFB020"; glow: 0.6 }
    }

    Animator {
        objectName: "Book_Touch"
        visible: false
        controller: { "states": [{"name": "Closed", "clip": "Rest", "loop": true}, {"name": "Open", "clip": "Open"}],
                      "transitions": [{"from": "Closed", "to": "Open", "when": {"State": 1}}] }
        onVisibleChanged: closed.visible = !visible

        Box { width: 0.8; height: 0.07; depth: 0.6; color: "#CC2F3C" }
        Box { y: 0.05; width: 0.74; height: 0.04; depth: 0.56; color: "#FFF8E8" }
        Group3D {
            id: cover
            x: -0.4
            y: 0.07
            Box { x: 0.4; width: 0.8; height: 0.03; depth: 0.6; color: "#F55252"; gloss: 0.5 }
            Box { x: 0.4; y: 0.02; width: 0.2; height: 0.01; depth: 0.2; color: "#FFB020"; glow: 0.6 }
        }
        Clip { name: "Rest"; duration: 1; loop: true }
        Clip {
            name: "Open"; duration: 1.2
            events: [{ "time": 0.8, "name": "OnPlayCoinAnimation", "text": "" }]
            Track { target: cover; property: "eulerRotation.z"; keys: [[0, 0], [0.3, 20, Easing.OutQuad], [0.8, 175, Easing.OutBack], [1.2, 170]] }
        }
    }
    Group3D {
        objectName: "Book_Effect"
        visible: false
        Sprite3D { y: 0.4; source: "art/particles/glow"; width: 1.2; color: "#FFDD70"; additive: true }
        Sprite3D { y: 0.6; source: "art/particles/rays"; width: 1.6; color: "#FFB020"; additive: true }
        Particles { y: 0.2; source: "art/particles/spark"; count: 18; loop: true; life: 1.2; spread: 40; speed: 0.8; size: 0.12 }
    }
    Group3D {
        objectName: "Book_Coins"
        visible: false
        Sprite3D { x: -0.15; y: 0.3; source: "art/coins/tmq"; width: 0.28 }
        Sprite3D { x: 0.1; y: 0.42; source: "art/coins/tmq"; width: 0.24 }
        Sprite3D { x: 0.25; y: 0.26; source: "art/coins/tmq"; width: 0.26 }
    }
}
