import QtQuick
import kit
import kit3d

// Nothing inside: a puff of grey smoke.
Group3D {
    script: "ParticlePullSystem"
    Particles {
        source: "art/particles/smoke"; count: 10; life: 1.2; speed: 0.8; drag: 1; gravity: 0.4; size: 0.5; endSize: 1.1
        color: "#8A8FA0"; otherColor: "#5A5F70"; playOnEnable: false; sortingOrder: 7
    }
}
