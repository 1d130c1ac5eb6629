import QtQuick
import kit
import kit3d

// The run broke: a puff of grey smoke.
Group3D {
    script: "ParticlePullSystem"
    Particles {
        source: "art/particles/smoke"; count: 10; life: 1.1; speed: 1.4; drag: 1; gravity: 0.6; size: 1; endSize: 2.2
        color: "#8A8FA0"; otherColor: "#5A5F70"; playOnEnable: false; sortingOrder: 7
    }
}
