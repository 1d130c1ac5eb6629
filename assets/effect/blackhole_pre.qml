import QtQuick
import kit
import kit3d

// A black hole opens: violet sparks drawn in from all round.
Group3D {
    script: "ParticlePullSystem"
    Particles {
        source: "art/particles/spark"; count: 20; life: 0.7; radius: 0.9; speed: -1.2; drag: 0.5; size: 0.22; endSize: 0.04
        color: "#9A8FFF"; otherColor: "#FFFFFF"; additive: true; playOnEnable: false; sortingOrder: 5
    }
    Particles {
        source: "art/particles/ring"; count: 1; life: 0.5; speed: 0; size: 0.3; endSize: 1.6
        color: "#6C5DFF"; additive: true; playOnEnable: false; sortingOrder: 5
    }
}
