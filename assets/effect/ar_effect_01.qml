import QtQuick
import kit
import kit3d

// A recognised product waits for a tap: sparkles rise round the gift box.
Group3D {
    script: "ParticlePullSystem"
    Particles {
        source: "art/particles/star"; count: 14; life: 1.2; speed: 0.35; gravity: -0.3; spin: 180; size: 0.08
        endSize: 0.02; color: "#FFE066"; otherColor: "#FFFFFF"; additive: true; playOnEnable: false; sortingOrder: 6
        loop: true
    }
}
