import QtQuick
import kit
import kit3d

// A combo: confetti in the brand's colours and sparks.
Group3D {
    script: "ParticlePullSystem"
    Particles {
        source: "art/particles/confetti"; count: 26; life: 1.2; speed: 6; drag: 1.4; gravity: -4; spin: 360; size: 0.45
        color: "#5B4BFF"; otherColor: "#FF8FA3"; playOnEnable: false; sortingOrder: 7
    }
    Particles {
        source: "art/particles/spark"; count: 14; life: 0.7; speed: 5; drag: 2; size: 0.5; endSize: 0.1
        color: "#FFFFFF"; otherColor: "#FFB020"; additive: true; playOnEnable: false; sortingOrder: 7
    }
}
