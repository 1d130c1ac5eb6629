import QtQuick
import kit
import kit3d

// The gate on the ground through which Pibbo comes: rings of light turning, and sparks rising from them. The summon
// lays it flat.
Group3D {
    Group3D {
        id: rings
        Sprite3D { source: "art/particles/glow"; width: 5; color: "#6C5DFF"; additive: true; sortingOrder: 1 }
        Sprite3D { source: "art/particles/ring"; width: 4.2; color: "#9A8FFF"; additive: true; sortingOrder: 2 }
        Sprite3D { source: "art/particles/ring"; width: 3; color: "#FFB020"; roll: 30; additive: true; sortingOrder: 2 }
        NumberAnimation on eulerRotation.z { from: 0; to: 360; duration: 3000; loops: Animation.Infinite }
    }
    Particles {
        source: "art/particles/spark"; count: 24; loop: true; life: 0.9; radius: 1.6; spread: 10; speed: 3; drag: 1
        size: 0.3; endSize: 0.05; color: "#C9C2FF"; otherColor: "#FFB020"; additive: true; sortingOrder: 3
    }
}
