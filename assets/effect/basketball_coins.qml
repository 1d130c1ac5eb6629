import QtQuick
import kit
import kit3d

// The coin event: coins and stars shower from the basket.
Group3D {
    script: "ParticlePullSystem"
    Particles {
        source: "art/coins/qrb"; count: 16; life: 1.5; speed: 5; drag: 1; gravity: -6; spin: 240; size: 0.7
        playOnEnable: false; sortingOrder: 7
    }
    Particles {
        source: "art/particles/star"; count: 20; life: 1.2; speed: 4; drag: 1.5; gravity: -3; spin: 300; size: 0.5
        endSize: 0.12; color: "#FFB020"; otherColor: "#FFE066"; additive: true; playOnEnable: false; sortingOrder: 7
    }
}
