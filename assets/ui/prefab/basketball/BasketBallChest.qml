import QtQuick
import kit
import kit3d

// The won game's treasure chest: a wooden box with golden bands, shut until it is tapped, then open with its lid
// thrown back and coins and sparks rising from it.
Group3D {
    objectName: "BasketBallChest"
    script: "BoxCollider BasketBallChest"
    colliderTrigger: true
    colliderCenter: Qt.vector3d(0, 1.1, 0)
    colliderSize: Qt.vector3d(4.4, 3.2, 3)

    component ChestBody: Group3D {
        Box { y: 0.7; width: 4; height: 1.4; depth: 2.6; color: "#8B5A2B"; gloss: 0.15 }  // the wood
        Box { y: 0.7; width: 4.08; height: 0.22; depth: 2.68; color: Theme.points; gloss: 0.6 }  // the band
        Box { x: -1.4; y: 0.7; width: 0.24; height: 1.46; depth: 2.68; color: Theme.points; gloss: 0.6 }
        Box { x: 1.4; y: 0.7; width: 0.24; height: 1.46; depth: 2.68; color: Theme.points; gloss: 0.6 }
        Box { y: 1.0; z: 1.34; width: 0.5; height: 0.6; depth: 0.12; color: "#FFD56A"; glow: 0.3 }  // the lock
    }
    component Lid: Group3D {
        Box { y: 0.35; width: 4.1; height: 0.7; depth: 2.7; color: "#9C6633"; gloss: 0.15 }
        Box { y: 0.35; width: 0.24; height: 0.76; depth: 2.76; x: -1.4; color: Theme.points; gloss: 0.6 }
        Box { y: 0.35; width: 0.24; height: 0.76; depth: 2.76; x: 1.4; color: Theme.points; gloss: 0.6 }
    }

    Group3D {
        objectName: "Closed"
        ChestBody {}
        Lid { y: 1.4 }
    }
    Group3D {
        objectName: "Opened"
        ChestBody {}
        Lid { y: 1.4; z: -1.3; eulerRotation.x: -110 }
        // The treasure inside.
        Sphere { y: 1.45; size: 0.5; x: -0.8; color: Theme.points; glow: 0.5 }
        Sphere { y: 1.5; size: 0.56; color: "#FFD56A"; glow: 0.5 }
        Sphere { y: 1.45; size: 0.5; x: 0.8; color: Theme.points; glow: 0.5 }
    }
    Group3D {
        objectName: "Effect"
        y: 1.6
        Particles {
            source: "art/particles/spark"; count: 40; duration: 1.2; loop: true; life: 1.2; radius: 1.2; spread: 35
            speed: 5; drag: 1; gravity: -2; size: 0.6; endSize: 0.1; color: "#FFB020"; otherColor: "#FFFFFF"
            additive: true; sortingOrder: 3
        }
    }
}
