import QtQuick
import kit
import kit3d

// A black hole where a token may hide: a violet whirl round a dark core, flat, turned to the player. The pool flattens
// it (its z scale is 0); its box is 6 units across, a little more than a unit once the pool has scaled it.
Group3D {
    script: "BlackHoleTrovi BoxCollider"
    colliderLayer: "ARTouch"
    colliderSize: Qt.vector3d(6, 6, 1)
    property real itemPlayTime: 3

    Group3D {
        id: whirl
        Sprite3D { source: "art/particles/glow"; width: 7; color: "#6C5DFF"; additive: true; sortingOrder: 2 }
        Sprite3D { source: "art/particles/ring"; width: 5.6; color: "#9A8FFF"; additive: true; sortingOrder: 3 }
        Sprite3D { source: "art/particles/ring"; width: 4; color: "#C9C2FF"; roll: 40; additive: true; sortingOrder: 3 }
        Sprite3D { source: "art/particles/rays"; width: 5; color: "#5B4BFF"; additive: true; sortingOrder: 2 }
        NumberAnimation on eulerRotation.z { from: 0; to: -360; duration: 2400; loops: Animation.Infinite }
    }
    Sprite3D { source: "art/particles/glow"; width: 2.6; color: "#0E0A2A"; round: true; sortingOrder: 4 }

    // Its effects, in the world, at their own scale.
    Group3D {
        objectName: "Fx"
        script: "FxPlayerTrovi"
        property var points: [{ name: "Center", parent: "FxCenter", dir: "ObjectForward" }]
        property var composers: [
            { name: "pre", units: [ { type: "Particle", effect: "effect/blackhole_pre" } ] },
            { name: "pre2", units: [ { type: "Particle", effect: "effect/blackhole_touch" } ] },
            { name: "open", units: [ { type: "Particle", effect: "effect/blackhole_open" } ] },
            { name: "ItemGetSuccess", units: [ { type: "Particle", effect: "effect/blackhole_success", delay: 0.2 } ] },
            { name: "ItemGetFailed", units: [ { type: "Particle", effect: "effect/blackhole_failed", delay: 0.2 } ] },
            { name: "close", units: [ { type: "Particle", effect: "effect/blackhole_close" } ] }
        ]
        Group3D { objectName: "FxCenter" }
    }
}
