import QtQuick
import kit3d

// Dokkaebi, the boss: a red goblin king with two horns, a crown, a tiger-skin kilt and a studded club in his right
// hand. About 2.6 units tall, centred on its origin, its face towards +z; his hands are the dummies "RightSide" and
// "LeftSide". Written by tools/assets/make_figures.py.
Group3D {
    script: "ARViewBossMonster BoxCollider"
    colliderCenter: Qt.vector3d(0, 0.75, 0)
    colliderSize: Qt.vector3d(1.6, 2.7, 1.1)

    Animator {
        id: model
        objectName: "Model"
        script: "EdgeFlashEffect"  // lights his rim at each hit
        controller: "animation/Monster/BossMonsterOverrideController"
        y: -1.35

        Group3D {
            id: body

            Cylinder { x: -0.28; y: 0.3; size: 0.3; height: 0.6; color: "#D93636" }
            Cylinder { x: 0.28; y: 0.3; size: 0.3; height: 0.6; color: "#D93636" }
            Cylinder { y: 0.72; size: 1.1; height: 0.4; color: "#FFB020" }
            Box { x: -0.32; y: 0.72; z: 0.52; width: 0.08; height: 0.36; depth: 0.06; color: "#3A2A1A" }
            Box { x: -0.1; y: 0.72; z: 0.52; width: 0.08; height: 0.36; depth: 0.06; color: "#3A2A1A" }
            Box { x: 0.12; y: 0.72; z: 0.52; width: 0.08; height: 0.36; depth: 0.06; color: "#3A2A1A" }
            Box { x: 0.34; y: 0.72; z: 0.52; width: 0.08; height: 0.36; depth: 0.06; color: "#3A2A1A" }
            Sphere { y: 1.25; width: 1.3; height: 1.05; depth: 1.0; color: "#E03E3E"; gloss: 0.3 }
            Sphere { y: 1.95; size: 0.95; color: "#E85050"; gloss: 0.3 }
            Group3D {
                id: face
                Sphere { x: -0.19; y: 2.00; z: 0.45; size: 0.14; height: 0.18; color: "#191F28"; gloss: 0.9 }
                Sphere { x: -0.16; y: 2.04; z: 0.50; size: 0.05; color: "white"; glow: 0.6 }
                Sphere { x: -0.29; y: 1.90; z: 0.43; width: 0.12; height: 0.06; depth: 0.04; color: "#FF8FA3" }
                Sphere { x: 0.19; y: 2.00; z: 0.45; size: 0.14; height: 0.18; color: "#191F28"; gloss: 0.9 }
                Sphere { x: 0.22; y: 2.04; z: 0.50; size: 0.05; color: "white"; glow: 0.6 }
                Sphere { x: 0.29; y: 1.90; z: 0.43; width: 0.12; height: 0.06; depth: 0.04; color: "#FF8FA3" }
                Box { y: 1.84; z: 0.46; width: 0.26; height: 0.07; depth: 0.04; color: "#5A1A1A" }
            }
            Cone { x: -0.14; y: 1.76; z: 0.47; size: 0.07; height: 0.12; eulerRotation.x: 180; color: "white" }
            Cone { x: 0.14; y: 1.76; z: 0.47; size: 0.07; height: 0.12; eulerRotation.x: 180; color: "white" }
            Box { x: -0.19; y: 2.17; z: 0.44; width: 0.2; height: 0.05; depth: 0.04; eulerRotation.z: -15; color: "#3A1010" }
            Box { x: 0.19; y: 2.17; z: 0.44; width: 0.2; height: 0.05; depth: 0.04; eulerRotation.z: 15; color: "#3A1010" }
            Cone { x: -0.3; y: 2.45; size: 0.18; height: 0.4; eulerRotation.z: 20; color: "#FFF3D6" }
            Cone { x: 0.3; y: 2.45; size: 0.18; height: 0.4; eulerRotation.z: -20; color: "#FFF3D6" }
            Cylinder { y: 2.42; size: 0.5; height: 0.16; color: "#FFD24A"; gloss: 0.9; glow: 0.3 }
            Cone { x: -0.15; y: 2.56; size: 0.12; height: 0.16; color: "#FFD24A"; gloss: 0.9 }
            Cone { x: 0; y: 2.56; size: 0.12; height: 0.16; color: "#FFD24A"; gloss: 0.9 }
            Cone { x: 0.15; y: 2.56; size: 0.12; height: 0.16; color: "#FFD24A"; gloss: 0.9 }
            Sphere { y: 2.45; z: 0.25; size: 0.09; color: "#5B4BFF"; glow: 0.8 }
            Group3D {
                id: rightArm
                x: -0.72; y: 1.45
                Cylinder { y: -0.3; size: 0.26; height: 0.6; color: "#D93636" }
                Group3D {
                    objectName: "RightSide"
                    y: -0.65
                    Sphere { size: 0.32; color: "#E85050" }
                    Group3D {
                        id: club
                        eulerRotation.z: 40
                        Cylinder { y: 0.35; size: 0.12; height: 0.7; color: "#8B5A2B" }
                        Cylinder { y: 0.85; size: 0.3; height: 0.45; color: "#A0522D" }
                        Sphere { x: 0.15; y: 0.85; size: 0.08; color: "#C0C4CC"; gloss: 0.9 }
                        Sphere { x: -0.15; y: 0.95; size: 0.08; color: "#C0C4CC"; gloss: 0.9 }
                        Sphere { z: 0.15; y: 0.75; size: 0.08; color: "#C0C4CC"; gloss: 0.9 }
                    }
                }
            }
            Group3D {
                id: leftArm
                x: 0.72; y: 1.45
                Cylinder { y: -0.3; size: 0.26; height: 0.6; color: "#D93636" }
                Group3D {
                    objectName: "LeftSide"
                    y: -0.65
                    Sphere { size: 0.32; color: "#E85050" }
                }
            }
        }
        Particles { objectName: "Hit_Effect"; y: 1.3; z: 0.6; source: "art/particles/spark"; count: 14; speed: 4; size: 0.35; endSize: 0.05; color: "#FFE066"; otherColor: "#FF8432"; additive: true; playOnEnable: false }

        Clip {
            name: "Idle_1"; duration: 2.0; loop: true
            Track { target: body; property: "scale"; keys: [[0, [1, 1, 1]], [1.0, [1.03, 0.97, 1.03]], [2.0, [1, 1, 1]]] }
            Track { target: rightArm; property: "eulerRotation.z"; keys: [[0, -5], [1.0, 5], [2.0, -5]] }
            Track { target: leftArm; property: "eulerRotation.z"; keys: [[0, 5], [1.0, -5], [2.0, 5]] }
        }
        Clip {
            name: "Idle_2"; duration: 2.0; loop: true
            Track { target: body; property: "eulerRotation.y"; keys: [[0, 0], [0.5, -20], [1.5, 20], [2.0, 0]] }
            Track { target: rightArm; property: "eulerRotation.x"; keys: [[0, 0], [1.0, -40], [2.0, 0]] }
        }
        Clip {
            name: "Damage"; duration: 0.6
            Track { target: body; property: "z"; keys: [[0, 0], [0.1, -0.5, Easing.OutCubic], [0.6, 0]] }
            Track { target: body; property: "eulerRotation.x"; keys: [[0, 0], [0.1, -15], [0.6, 0]] }
        }
        Clip {
            name: "Escape"; duration: 1.6
            Track { target: body; property: "eulerRotation.y"; keys: [[0, 0], [0.4, 180, Easing.OutQuad]] }
            Track { target: body; property: "z"; keys: [[0, 0], [0.4, 0], [1.6, -8, Easing.InQuad]] }
            Track { target: body; property: "y"; keys: [[0, 0], [0.6, 0.5, Easing.OutQuad], [1.6, 0, Easing.InQuad]] }
            Track { target: model; property: "flash"; keys: [[0, 0.8], [0.3, 0]] }
        }
        Clip {
            name: "Win"; duration: 1.0; loop: true
            Track { target: body; property: "y"; keys: [[0, 0], [0.5, 0.3], [1.0, 0]] }
            Track { target: rightArm; property: "eulerRotation.z"; keys: [[0, 0], [0.5, -120], [1.0, 0]] }
            Track { target: leftArm; property: "eulerRotation.z"; keys: [[0, 0], [0.5, 120], [1.0, 0]] }
        }
        Clip {
            name: "Attack_1"; duration: 3.0
            Track { target: rightArm; property: "eulerRotation.x"; keys: [[0, 0], [0.6, -120], [0.9, 40], [1.6, 0]] }
            Track { target: leftArm; property: "eulerRotation.x"; keys: [[0, 0], [1.2, -120], [1.6, 40], [2.4, 0]] }
            Track { target: body; property: "z"; keys: [[0, 0], [0.90, 0.3], [2.70, 0.3], [3.0, 0]] }
            Track { target: model; property: "flash"; keys: [[0, 0], [0.60, 0.5], [1.20, 0]] }
        }
        Clip {
            name: "Attack_2"; duration: 3.5
            Track { target: rightArm; property: "eulerRotation.x"; keys: [[0, 0], [0.5, -130], [0.8, 40], [2.0, -130], [2.3, 40], [3.0, 0]] }
            Track { target: leftArm; property: "eulerRotation.x"; keys: [[0, 0], [1.1, -130], [1.4, 40], [3.0, 0]] }
            Track { target: body; property: "z"; keys: [[0, 0], [1.05, 0.3], [3.15, 0.3], [3.5, 0]] }
            Track { target: model; property: "flash"; keys: [[0, 0], [0.70, 0.5], [1.40, 0]] }
        }
        Clip {
            name: "Attack_3"; duration: 3.5
            Track { target: rightArm; property: "eulerRotation.x"; keys: [[0, 0], [0.8, -150], [1.2, 60], [3.0, 0]] }
            Track { target: leftArm; property: "eulerRotation.x"; keys: [[0, 0], [0.8, -150], [1.2, 60], [3.0, 0]] }
            Track { target: body; property: "z"; keys: [[0, 0], [1.05, 0.3], [3.15, 0.3], [3.5, 0]] }
            Track { target: model; property: "flash"; keys: [[0, 0], [0.70, 0.5], [1.40, 0]] }
        }
        Clip {
            name: "Emotion_1"; duration: 2.0
            Track { target: body; property: "scale"; keys: [[0, [1, 1, 1]], [0.8, [1.15, 1.15, 1.15]], [2.0, [1.05, 1.05, 1.05]]] }
            Track { target: rightArm; property: "eulerRotation.z"; keys: [[0, 0], [0.8, -150], [2.0, 0]] }
            Track { target: leftArm; property: "eulerRotation.z"; keys: [[0, 0], [0.8, 150], [2.0, 0]] }
            Track { target: model; property: "flash"; keys: [[0, 0], [1.0, 0.8], [2.0, 0]] }
        }
        Clip {
            name: "Emotion_2"; duration: 2.2
            Track { target: body; property: "scale"; keys: [[0, [1.05, 1.05, 1.05]], [0.9, [1.3, 1.3, 1.3]], [2.2, [1.12, 1.12, 1.12]]] }
            Track { target: body; property: "eulerRotation.y"; keys: [[0, 0], [1.1, 360, Easing.InOutQuad]] }
            Track { target: model; property: "flash"; keys: [[0, 0], [1.1, 1], [2.2, 0.2]] }
        }
    }
    Group3D {
        objectName: "TargetImgs"
        Sprite3D { objectName: "CatchImg"; y: 0.20; z: -0.2; pixelsPerUnit: 150; billboard: true; sortingOrder: -2 }
        Sprite3D { objectName: "MatchImg"; y: 0.20; z: -0.18; pixelsPerUnit: 150; billboard: true; sortingOrder: -1; visible: false }
    }
    Group3D {
        objectName: "TutorialGuidePanel"
        visible: false
        Sprite3D { x: 0.6; y: 0.60; z: 0.8; source: "art/tutorial/hand"; pixelsPerUnit: 160; billboard: true }
    }
}
