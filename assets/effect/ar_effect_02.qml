import QtQuick
import kit
import kit3d

// The gift box opens: a ring of light and confetti as Pibbo comes out.
Group3D {
    script: "ParticlePullSystem"
    Particles {
        source: "art/particles/ring"; count: 2; life: 0.6; speed: 0; size: 0.1; endSize: 0.9
        color: "#FFFFFF"; otherColor: "#C9C2FF"; additive: true; playOnEnable: false; sortingOrder: 6
    }
    Particles {
        source: "art/particles/confetti"; count: 24; life: 1.3; speed: 0.9; drag: 1.2; gravity: -0.6; spin: 360
        size: 0.07; color: "#FF8FA3"; otherColor: "#5B4BFF"; playOnEnable: false; sortingOrder: 7
    }
}
