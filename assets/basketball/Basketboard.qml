import QtQuick
import kit
import kit3d

// The basket: a white board with its target square, an orange rim and a net on a short arm. Its origin is the middle
// of the hoop; the game faces it to the camera and scales it to 1.9. The rim's shape is a ring of triangles round its
// tube, the board a box tagged "Backboard"; two triggers below the hoop tell a goal from a ball that passed it.
Group3D {
    script: "Basketboard"

    Group3D {
        objectName: "Rim"
        script: "MeshCollider"
        property real ringRadius: 1.3
        property real tubeRadius: 0.08
        // Sixteen short cylinders round the hoop.
        Cylinder { x: 1.300; z: 0.000; width: 0.16; depth: 0.16; height: 0.54; eulerRotation: Qt.vector3d(90, -0.0, 0); color: "#FF6B1A"; gloss: 0.5 }
        Cylinder { x: 1.201; z: 0.497; width: 0.16; depth: 0.16; height: 0.54; eulerRotation: Qt.vector3d(90, -22.5, 0); color: "#FF6B1A"; gloss: 0.5 }
        Cylinder { x: 0.919; z: 0.919; width: 0.16; depth: 0.16; height: 0.54; eulerRotation: Qt.vector3d(90, -45.0, 0); color: "#FF6B1A"; gloss: 0.5 }
        Cylinder { x: 0.497; z: 1.201; width: 0.16; depth: 0.16; height: 0.54; eulerRotation: Qt.vector3d(90, -67.5, 0); color: "#FF6B1A"; gloss: 0.5 }
        Cylinder { x: 0.000; z: 1.300; width: 0.16; depth: 0.16; height: 0.54; eulerRotation: Qt.vector3d(90, -90.0, 0); color: "#FF6B1A"; gloss: 0.5 }
        Cylinder { x: -0.497; z: 1.201; width: 0.16; depth: 0.16; height: 0.54; eulerRotation: Qt.vector3d(90, -112.5, 0); color: "#FF6B1A"; gloss: 0.5 }
        Cylinder { x: -0.919; z: 0.919; width: 0.16; depth: 0.16; height: 0.54; eulerRotation: Qt.vector3d(90, -135.0, 0); color: "#FF6B1A"; gloss: 0.5 }
        Cylinder { x: -1.201; z: 0.497; width: 0.16; depth: 0.16; height: 0.54; eulerRotation: Qt.vector3d(90, -157.5, 0); color: "#FF6B1A"; gloss: 0.5 }
        Cylinder { x: -1.300; z: 0.000; width: 0.16; depth: 0.16; height: 0.54; eulerRotation: Qt.vector3d(90, -180.0, 0); color: "#FF6B1A"; gloss: 0.5 }
        Cylinder { x: -1.201; z: -0.497; width: 0.16; depth: 0.16; height: 0.54; eulerRotation: Qt.vector3d(90, -202.5, 0); color: "#FF6B1A"; gloss: 0.5 }
        Cylinder { x: -0.919; z: -0.919; width: 0.16; depth: 0.16; height: 0.54; eulerRotation: Qt.vector3d(90, -225.0, 0); color: "#FF6B1A"; gloss: 0.5 }
        Cylinder { x: -0.497; z: -1.201; width: 0.16; depth: 0.16; height: 0.54; eulerRotation: Qt.vector3d(90, -247.5, 0); color: "#FF6B1A"; gloss: 0.5 }
        Cylinder { x: -0.000; z: -1.300; width: 0.16; depth: 0.16; height: 0.54; eulerRotation: Qt.vector3d(90, -270.0, 0); color: "#FF6B1A"; gloss: 0.5 }
        Cylinder { x: 0.497; z: -1.201; width: 0.16; depth: 0.16; height: 0.54; eulerRotation: Qt.vector3d(90, -292.5, 0); color: "#FF6B1A"; gloss: 0.5 }
        Cylinder { x: 0.919; z: -0.919; width: 0.16; depth: 0.16; height: 0.54; eulerRotation: Qt.vector3d(90, -315.0, 0); color: "#FF6B1A"; gloss: 0.5 }
        Cylinder { x: 1.201; z: -0.497; width: 0.16; depth: 0.16; height: 0.54; eulerRotation: Qt.vector3d(90, -337.5, 0); color: "#FF6B1A"; gloss: 0.5 }
    }
    // The net, a soft white funnel below the rim.
    Cone { y: -0.95; width: 2.5; depth: 2.5; height: 1.8; eulerRotation.x: 180; color: "#FFFFFF"; opacity: 0.45 }

    Group3D {
        objectName: "Board"
        script: "BoxCollider"
        tag: "Backboard"
        y: 1.1; z: 1.62
        colliderSize: Qt.vector3d(3.6, 2.6, 0.16)
        Box { width: 3.6; height: 2.6; depth: 0.16; color: "#FFFFFF"; gloss: 0.4 }
        Box { width: 3.7; height: 0.12; depth: 0.18; y: 1.3; color: Theme.brand }
        Box { width: 3.7; height: 0.12; depth: 0.18; y: -1.3; color: Theme.brand }
        Box { width: 1.2; height: 0.08; depth: 0.18; y: -0.2; color: "#F03E3E" }
        Box { width: 1.2; height: 0.08; depth: 0.18; y: 0.7; color: "#F03E3E" }
        Box { width: 0.08; height: 0.9; depth: 0.18; x: -0.6; y: 0.25; color: "#F03E3E" }
        Box { width: 0.08; height: 0.9; depth: 0.18; x: 0.6; y: 0.25; color: "#F03E3E" }
    }
    Box { objectName: "Arm"; y: -0.05; z: 1.45; width: 0.3; height: 0.12; depth: 0.35; color: "#C8CCD2" }

    Group3D {
        objectName: "_GoalInDelegator"
        script: "BoxCollider TouchDelegatorTrovi"
        colliderTrigger: true
        y: -0.45
        colliderSize: Qt.vector3d(1.5, 0.4, 1.5)
    }
    Group3D { objectName: "GoalHitGuideTarget"; y: -0.3 }
    Group3D {
        objectName: "_ScoreTouchDelegator"
        script: "BoxCollider TouchDelegatorTrovi"
        colliderTrigger: true
        y: -3
        colliderSize: Qt.vector3d(14, 0.6, 14)
    }

    Group3D {
        objectName: "HitBackboardParticle"
        y: 1.1; z: 1.4
        Particles {
            source: "art/particles/spark"; count: 10; life: 0.4; speed: 3; drag: 2; size: 0.3; endSize: 0.05
            color: "#FFFFFF"; otherColor: "#FFB020"; additive: true; playOnEnable: false; sortingOrder: 4
        }
    }
    Group3D {
        objectName: "GoalInParticle"
        y: -0.4
        Particles {
            source: "art/particles/star"; count: 16; life: 0.8; speed: 3; drag: 1.5; gravity: -2; size: 0.35
            endSize: 0.1; color: "#FFB020"; otherColor: "#FFE066"; additive: true; playOnEnable: false; sortingOrder: 5
        }
    }

    Group3D {
        objectName: "Fx"
        script: "FxPlayerTrovi"
        property var points: [{ name: "Hoop", parent: "FxHoop", dir: "ObjectUp" }]
        Group3D { objectName: "FxHoop"; y: 0.4 }
        property var composers: [
            { name: "PlayCountdown", units: [ { type: "Particle", effect: "effect/basketball_coin_ready" } ] },
            { name: "Quarter01", units: [ { type: "Particle", effect: "effect/basketball_coins" } ] },
            { name: "Quarter02", units: [ { type: "Particle", effect: "effect/basketball_coins" } ] },
            { name: "Quarter03", units: [ { type: "Particle", effect: "effect/basketball_coins" } ] },
            { name: "Quarter04", units: [ { type: "Particle", effect: "effect/basketball_coins" } ] },
            { name: "Goal", units: [ { type: "Particle", effect: "effect/basketball_goal" } ] },
            { name: "GoalCount", units: [ { type: "Particle", effect: "effect/basketball_goal", delay: 0.1 } ] },
            { name: "ComboCount2", units: [ { type: "Particle", effect: "effect/basketball_combo" } ] },
            { name: "ComboCount3", units: [ { type: "Particle", effect: "effect/basketball_combo" } ] },
            { name: "ComboCount4", units: [ { type: "Particle", effect: "effect/basketball_combo" } ] },
            { name: "ComboCount5", units: [ { type: "Particle", effect: "effect/basketball_combo" } ] },
            { name: "ComboCount6", units: [ { type: "Particle", effect: "effect/basketball_combo" } ] },
            { name: "FeverCount", units: [ { type: "Particle", effect: "effect/basketball_combo" } ] },
            { name: "PlayComboTime", units: [ { type: "Particle", effect: "effect/basketball_combo", delay: 0.1 } ] },
            { name: "PlayCoinEventReady", units: [ { type: "Particle", effect: "effect/basketball_coin_ready" } ] },
            { name: "PlayCoinEventFailed", units: [ { type: "Particle", effect: "effect/basketball_coin_failed" } ] },
            { name: "PlayCoinEventPlaying", units: [ { type: "Particle", effect: "effect/basketball_coins" } ] },
            { name: "PlayTimeout", units: [ { type: "Particle", effect: "effect/basketball_coin_failed" } ] },
            { name: "StageEnd", units: [ { type: "Particle", effect: "effect/basketball_coins" } ] }
        ]
    }
}
