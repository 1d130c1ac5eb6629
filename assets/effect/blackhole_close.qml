import QtQuick
import kit
import kit3d

// The black hole closes: its ring shrinks to a point.
Group3D {
    script: "ParticlePullSystem"
    Particles {
        source: "art/particles/ring"; count: 1; life: 0.6; speed: 0; size: 1.8; endSize: 0.05
        color: "#6C5DFF"; additive: true; playOnEnable: false; sortingOrder: 6
    }
    Particles {
        source: "art/particles/spark"; count: 12; life: 0.5; radius: 0.8; speed: -1.6; size: 0.18; endSize: 0.02
        color: "#C9C2FF"; additive: true; playOnEnable: false; sortingOrder: 6
    }
}
