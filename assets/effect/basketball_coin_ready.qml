import QtQuick
import kit
import kit3d

// The coin event is armed: a glow pulses round the hoop.
Group3D {
    script: "ParticlePullSystem"
    Particles {
        source: "art/particles/glow"; count: 6; life: 1; speed: 0.5; size: 2.5; endSize: 4; color: "#FFB020"
        additive: true; playOnEnable: false; sortingOrder: 6
    }
}
