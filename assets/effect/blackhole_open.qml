import QtQuick
import kit
import kit3d

// The black hole bursts open.
Group3D {
    script: "ParticlePullSystem"
    Particles {
        source: "art/particles/burst"; count: 1; life: 0.5; speed: 0; size: 0.6; endSize: 2.2
        color: "#C9C2FF"; additive: true; playOnEnable: false; sortingOrder: 6
    }
    Particles {
        source: "art/particles/spark"; count: 24; life: 0.6; speed: 3.5; drag: 3; size: 0.25; endSize: 0.05
        color: "#9A8FFF"; otherColor: "#FFFFFF"; additive: true; playOnEnable: false; sortingOrder: 6
    }
}
