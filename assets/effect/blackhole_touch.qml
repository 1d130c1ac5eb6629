import QtQuick
import kit
import kit3d

// A tap on a black hole: a white ring spreads from the finger.
Group3D {
    script: "ParticlePullSystem"
    Particles {
        source: "art/particles/ring"; count: 2; life: 0.45; speed: 0; size: 0.2; endSize: 1.4
        color: "#FFFFFF"; otherColor: "#C9C2FF"; additive: true; playOnEnable: false; sortingOrder: 6
    }
}
