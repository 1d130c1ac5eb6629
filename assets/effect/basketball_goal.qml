import QtQuick
import kit
import kit3d

// A goal: a ring of gold stars bursts from the hoop.
Group3D {
    script: "ParticlePullSystem"
    Particles {
        source: "art/particles/star"; count: 18; life: 0.9; speed: 5; drag: 1.6; gravity: -3; spin: 300; size: 0.6
        endSize: 0.15; color: "#FFB020"; otherColor: "#FFE066"; additive: true; playOnEnable: false; sortingOrder: 7
    }
    Particles {
        source: "art/particles/ring"; count: 1; life: 0.5; speed: 0; size: 1.5; endSize: 5; color: "#FFE066"
        additive: true; playOnEnable: false; sortingOrder: 6
    }
}
