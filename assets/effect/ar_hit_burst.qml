import QtQuick
import kit
import kit3d

// A tap strikes the monster: sparks and stars fly off it.
Group3D {
    objectName: "ARHitBurst"

    Particles {
        source: "art/particles/spark"; count: 18; life: 0.45; speed: 4; drag: 3; size: 0.35; endSize: 0.05
        color: Theme.points; otherColor: "white"; additive: true; playOnEnable: false; sortingOrder: 3
    }
    Particles {
        source: "art/particles/star"; count: 6; life: 0.6; speed: 2.5; drag: 2; spin: 240; size: 0.3; endSize: 0.1
        color: Theme.brandLight; otherColor: Theme.points; playOnEnable: false; sortingOrder: 3
    }
}
