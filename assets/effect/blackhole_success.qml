import QtQuick
import kit
import kit3d

// A token was inside: gold stars and coins shower up.
Group3D {
    script: "ParticlePullSystem"
    Particles {
        source: "art/particles/star"; count: 22; life: 1.1; speed: 3; drag: 1.5; gravity: -2; spin: 300; size: 0.32
        endSize: 0.12; color: "#FFB020"; otherColor: "#FFE066"; additive: true; playOnEnable: false; sortingOrder: 7
    }
    Particles {
        source: "art/coins/qrb"; count: 8; life: 1.2; speed: 2.4; drag: 1; gravity: -3; spin: 200; size: 0.3
        playOnEnable: false; sortingOrder: 7
    }
    Particles {
        source: "art/particles/confetti"; count: 18; life: 1.3; speed: 2.8; drag: 1.2; gravity: -1.5; spin: 360
        size: 0.2; color: "#FF8FA3"; otherColor: "#5B4BFF"; playOnEnable: false; sortingOrder: 7
    }
}
