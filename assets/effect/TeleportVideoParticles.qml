import QtQuick
import kit
import kit3d

// The mascot turns into the basket: a violet flash and rising sparks.
Group3D {
    script: "ParticlePullSystem"
    Particles {
        source: "art/particles/glow"; count: 3; life: 0.8; speed: 0; size: 2; endSize: 7; color: "#6C5DFF"
        additive: true; playOnEnable: false; sortingOrder: 6
    }
    Particles {
        source: "art/particles/spark"; count: 30; life: 1.2; radius: 1.2; speed: 4; drag: 1; gravity: -1; size: 0.4
        endSize: 0.05; color: "#C9C2FF"; otherColor: "#FFB020"; additive: true; playOnEnable: false; sortingOrder: 7
    }
}
