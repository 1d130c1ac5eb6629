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

            Sphere { x: -0.26; y: 0.3; width: 0.36; height: 0.52; depth: 0.38; color: "#B82E2E"; gloss: 0.3 }
            Sphere { x: -0.28; y: 0.07; z: 0.08; width: 0.4; height: 0.16; depth: 0.52; color: "#B82E2E"; gloss: 0.3 }
            Sphere { x: 0.26; y: 0.3; width: 0.36; height: 0.52; depth: 0.38; color: "#B82E2E"; gloss: 0.3 }
            Sphere { x: 0.28; y: 0.07; z: 0.08; width: 0.4; height: 0.16; depth: 0.52; color: "#B82E2E"; gloss: 0.3 }
            Sphere { y: 1.2; width: 1.28; height: 1.0; depth: 0.96; color: "#E03E3E"; gloss: 0.35 }
            Sphere { y: 1.15; z: 0.29; width: 0.8; height: 0.64; depth: 0.42; color: "#FF8A7A"; gloss: 0.2 }
            Sphere { y: 0.7; width: 1.26; height: 0.5; depth: 1.0; color: "#FFB020"; gloss: 0.4 }
            Sphere { x: -0.38; y: 0.7; z: 0.37; width: 0.07; height: 0.36; depth: 0.1; eulerRotation.z: -12; color: "#5A3A1A" }
            Sphere { x: -0.13; y: 0.7; z: 0.46; width: 0.07; height: 0.36; depth: 0.1; eulerRotation.z: -6; color: "#5A3A1A" }
            Sphere { x: 0.13; y: 0.7; z: 0.46; width: 0.07; height: 0.36; depth: 0.1; eulerRotation.z: 6; color: "#5A3A1A" }
            Sphere { x: 0.38; y: 0.7; z: 0.37; width: 0.07; height: 0.36; depth: 0.1; eulerRotation.z: 12; color: "#5A3A1A" }
            Group3D {
                id: head
                y: 1.4
                Cone { x: 0.47; y: 0.24; z: -0.2; size: 0.38; height: 0.5; eulerRotation.z: -130; color: "#3B3F5C"; gloss: 0.15 }
                Cone { x: 0.61; y: 0.50; z: -0.2; size: 0.38; height: 0.5; eulerRotation.z: -100; color: "#3B3F5C"; gloss: 0.15 }
                Cone { x: 0.58; y: 0.79; z: -0.2; size: 0.38; height: 0.5; eulerRotation.z: -70; color: "#3B3F5C"; gloss: 0.15 }
                Cone { x: 0.40; y: 1.03; z: -0.2; size: 0.38; height: 0.5; eulerRotation.z: -40; color: "#3B3F5C"; gloss: 0.15 }
                Cone { x: -0.40; y: 1.03; z: -0.2; size: 0.38; height: 0.5; eulerRotation.z: 40; color: "#3B3F5C"; gloss: 0.15 }
                Cone { x: -0.58; y: 0.79; z: -0.2; size: 0.38; height: 0.5; eulerRotation.z: 70; color: "#3B3F5C"; gloss: 0.15 }
                Cone { x: -0.61; y: 0.50; z: -0.2; size: 0.38; height: 0.5; eulerRotation.z: 100; color: "#3B3F5C"; gloss: 0.15 }
                Cone { x: -0.47; y: 0.24; z: -0.2; size: 0.38; height: 0.5; eulerRotation.z: 130; color: "#3B3F5C"; gloss: 0.15 }
                Sphere { y: 0.6; width: 1.2; height: 1.08; depth: 1.04; color: "#E03E3E"; gloss: 0.35 }
                Sphere { x: -0.22; y: 0.65; z: 0.46; width: 0.26; height: 0.24; depth: 0.12; color: "white"; gloss: 0.5 }
                Sphere { x: -0.19; y: 0.64; z: 0.51; width: 0.13; height: 0.15; depth: 0.06; color: "#191F28"; gloss: 0.9 }
                Sphere { x: -0.16; y: 0.68; z: 0.54; size: 0.045; color: "white"; glow: 0.6 }
                Sphere { x: -0.22; y: 0.82; z: 0.43; width: 0.3; height: 0.075; depth: 0.08; eulerRotation.z: -18; color: "#2A1414" }
                Sphere { x: -0.37; y: 0.47; z: 0.38; width: 0.14; height: 0.07; depth: 0.06; color: "#FF8FA3" }
                Sphere { x: -0.61; y: 0.60; width: 0.16; height: 0.26; depth: 0.16; color: "#E03E3E" }
                Cone { x: -0.12; y: 0.36; z: 0.47; size: 0.07; height: 0.1; eulerRotation.x: 180; color: "white"; gloss: 0.6 }
                Cone { x: -0.33; y: 1.10; size: 0.22; height: 0.42; eulerRotation.z: 22; color: "#FFF3D6"; gloss: 0.6 }
                Sphere { x: 0.22; y: 0.65; z: 0.46; width: 0.26; height: 0.24; depth: 0.12; color: "white"; gloss: 0.5 }
                Sphere { x: 0.19; y: 0.64; z: 0.51; width: 0.13; height: 0.15; depth: 0.06; color: "#191F28"; gloss: 0.9 }
                Sphere { x: 0.16; y: 0.68; z: 0.54; size: 0.045; color: "white"; glow: 0.6 }
                Sphere { x: 0.22; y: 0.82; z: 0.43; width: 0.3; height: 0.075; depth: 0.08; eulerRotation.z: 18; color: "#2A1414" }
                Sphere { x: 0.37; y: 0.47; z: 0.38; width: 0.14; height: 0.07; depth: 0.06; color: "#FF8FA3" }
                Sphere { x: 0.61; y: 0.60; width: 0.16; height: 0.26; depth: 0.16; color: "#E03E3E" }
                Cone { x: 0.12; y: 0.36; z: 0.47; size: 0.07; height: 0.1; eulerRotation.x: 180; color: "white"; gloss: 0.6 }
                Cone { x: 0.33; y: 1.10; size: 0.22; height: 0.42; eulerRotation.z: -22; color: "#FFF3D6"; gloss: 0.6 }
                Sphere { y: 0.53; z: 0.50; width: 0.13; height: 0.09; depth: 0.08; color: "#B82E2E" }
                Sphere { y: 0.34; z: 0.43; width: 0.48; height: 0.16; depth: 0.1; color: "#4A1010" }
                Cylinder { y: 1.10; size: 0.52; height: 0.14; color: "#FFD24A"; gloss: 0.9; glow: 0.2 }
                Cone { x: -0.16; y: 1.23; size: 0.12; height: 0.16; color: "#FFD24A"; gloss: 0.9 }
                Cone { x: 0; y: 1.23; size: 0.12; height: 0.16; color: "#FFD24A"; gloss: 0.9 }
                Cone { x: 0.16; y: 1.23; size: 0.12; height: 0.16; color: "#FFD24A"; gloss: 0.9 }
                Sphere { y: 1.10; z: 0.26; size: 0.09; color: "#5B4BFF"; gloss: 0.9; glow: 0.5 }
                Group3D {
                    id: steam
                    y: 0.90
                    scale: Qt.vector3d(0.01, 0.01, 0.01)
                    Group3D {
                        x: -0.8
                        Sphere { width: 0.22; height: 0.18; depth: 0.18; color: "white"; glow: 0.3 }
                        Sphere { x: -0.1; y: 0.1; size: 0.15; color: "white"; glow: 0.3 }
                        Sphere { x: 0.08; y: 0.12; size: 0.13; color: "white"; glow: 0.3 }
                    }
                    Group3D {
                        x: 0.8; y: 0.06
                        Sphere { width: 0.2; height: 0.16; depth: 0.16; color: "white"; glow: 0.3 }
                        Sphere { x: 0.09; y: 0.1; size: 0.13; color: "white"; glow: 0.3 }
                        Sphere { x: -0.08; y: 0.11; size: 0.12; color: "white"; glow: 0.3 }
                    }
                }
            }
            Group3D {
                id: rightArm
                x: -0.7; y: 1.5
                Sphere { size: 0.34; color: "#E03E3E"; gloss: 0.35 }
                Sphere { y: -0.26; width: 0.3; height: 0.52; depth: 0.3; color: "#B82E2E"; gloss: 0.3 }
                Sphere { y: -0.5; width: 0.32; height: 0.1; depth: 0.32; color: "#FFB020"; gloss: 0.6 }
                Group3D {
                    objectName: "RightSide"
                    y: -0.66
                    Sphere { width: 0.36; height: 0.32; depth: 0.34; color: "#E03E3E"; gloss: 0.35 }
                    Sphere { x: 0.12; y: 0.05; z: 0.12; size: 0.13; color: "#E03E3E"; gloss: 0.35 }
                    Group3D {
                        id: club
                        eulerRotation.z: 40
                        Cylinder { y: 0.3; size: 0.12; height: 0.6; color: "#7A4A22" }
                        Sphere { y: 0.62; width: 0.2; height: 0.08; depth: 0.2; color: "#FFB020"; gloss: 0.6 }
                        Cone { y: 0.95; size: 0.4; height: 0.7; eulerRotation.x: 180; color: "#A0522D"; gloss: 0.3 }
                        Sphere { y: 1.3; width: 0.4; height: 0.16; depth: 0.4; color: "#A0522D"; gloss: 0.3 }
                        Sphere { x: 0.15; y: 1.1; z: 0.06; size: 0.08; color: "#C0C4CC"; gloss: 0.9 }
                        Sphere { x: -0.14; y: 1.16; z: 0.06; size: 0.08; color: "#C0C4CC"; gloss: 0.9 }
                        Sphere { y: 1.02; z: 0.15; size: 0.08; color: "#C0C4CC"; gloss: 0.9 }
                        Sphere { x: 0.06; y: 1.24; z: 0.17; size: 0.08; color: "#C0C4CC"; gloss: 0.9 }
                    }
                }
            }
            Group3D {
                id: leftArm
                x: 0.7; y: 1.5
                Sphere { size: 0.34; color: "#E03E3E"; gloss: 0.35 }
                Sphere { y: -0.26; width: 0.3; height: 0.52; depth: 0.3; color: "#B82E2E"; gloss: 0.3 }
                Sphere { y: -0.5; width: 0.32; height: 0.1; depth: 0.32; color: "#FFB020"; gloss: 0.6 }
                Group3D {
                    objectName: "LeftSide"
                    y: -0.66
                    Sphere { width: 0.36; height: 0.32; depth: 0.34; color: "#E03E3E"; gloss: 0.35 }
                    Sphere { x: -0.12; y: 0.05; z: 0.12; size: 0.13; color: "#E03E3E"; gloss: 0.35 }
                }
            }
        }

        Clip {
            name: "Idle_1"; duration: 2.0; loop: true
            Track { target: body; property: "scale"; keys: [[0, [1, 1, 1]], [1.0, [1.03, 0.97, 1.03]], [2.0, [1, 1, 1]]] }
            Track { target: head; property: "y"; keys: [[0, 1.4], [1.0, 1.36], [2.0, 1.4]] }
            Track { target: rightArm; property: "eulerRotation.z"; keys: [[0, -5], [1.0, 5], [2.0, -5]] }
            Track { target: leftArm; property: "eulerRotation.z"; keys: [[0, 5], [1.0, -5], [2.0, 5]] }
        }
        Clip {
            name: "Idle_2"; duration: 2.0; loop: true
            Track { target: body; property: "eulerRotation.y"; keys: [[0, 0], [0.5, -15], [1.5, 15], [2.0, 0]] }
            Track { target: head; property: "eulerRotation.y"; keys: [[0, 0], [0.5, -20], [1.5, 20], [2.0, 0]] }
            Track { target: rightArm; property: "eulerRotation.x"; keys: [[0, 0], [1.0, -40], [2.0, 0]] }
        }
        Clip {
            name: "Damage"; duration: 0.6
            Track { target: body; property: "z"; keys: [[0, 0], [0.1, -0.5, Easing.OutCubic], [0.6, 0]] }
            Track { target: body; property: "eulerRotation.x"; keys: [[0, 0], [0.1, -15], [0.6, 0]] }
            Track { target: body; property: "scale"; keys: [[0, [1, 1, 1]], [0.1, [1.08, 0.92, 1.08]], [0.6, [1, 1, 1]]] }
            Track { target: head; property: "eulerRotation.z"; keys: [[0, 0], [0.12, 12], [0.3, -6], [0.6, 0]] }
            Track { target: rightArm; property: "eulerRotation.z"; keys: [[0, 0], [0.12, -35], [0.6, 0]] }
            Track { target: leftArm; property: "eulerRotation.z"; keys: [[0, 0], [0.12, 35], [0.6, 0]] }
            Track { target: model; property: "flash"; keys: [[0, 0], [0.04, 0.3], [0.15, 0]] }
        }
        Clip {
            name: "Escape"; duration: 1.6
            Track { target: body; property: "eulerRotation.y"; keys: [[0, 0], [0.4, 180, Easing.OutQuad]] }
            Track { target: body; property: "z"; keys: [[0, 0], [0.4, 0], [1.6, -8, Easing.InQuad]] }
            Track { target: body; property: "y"; keys: [[0, 0], [0.6, 0.5, Easing.OutQuad], [1.0, 0, Easing.InQuad], [1.3, 0.3, Easing.OutQuad], [1.6, 0, Easing.InQuad]] }
            Track { target: rightArm; property: "eulerRotation.x"; keys: [[0, 0], [0.4, 50], [0.7, -50], [1.0, 50], [1.3, -50], [1.6, 50]] }
            Track { target: leftArm; property: "eulerRotation.x"; keys: [[0, 0], [0.4, -50], [0.7, 50], [1.0, -50], [1.3, 50], [1.6, -50]] }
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
            Track { target: body; property: "eulerRotation.x"; keys: [[0, 0], [0.90, 8], [2.70, 8], [3.0, 0]] }
            Track { target: head; property: "eulerRotation.z"; keys: [[0, 0], [0.90, -6], [1.80, 6], [3.0, 0]] }
            Track { target: model; property: "flash"; keys: [[0, 0], [0.60, 0.15], [1.20, 0]] }
        }
        Clip {
            name: "Attack_2"; duration: 3.5
            Track { target: rightArm; property: "eulerRotation.x"; keys: [[0, 0], [0.5, -130], [0.8, 40], [2.0, -130], [2.3, 40], [3.0, 0]] }
            Track { target: leftArm; property: "eulerRotation.x"; keys: [[0, 0], [1.1, -130], [1.4, 40], [3.0, 0]] }
            Track { target: body; property: "z"; keys: [[0, 0], [1.05, 0.3], [3.15, 0.3], [3.5, 0]] }
            Track { target: body; property: "eulerRotation.x"; keys: [[0, 0], [1.05, 8], [3.15, 8], [3.5, 0]] }
            Track { target: head; property: "eulerRotation.z"; keys: [[0, 0], [1.05, -6], [2.10, 6], [3.5, 0]] }
            Track { target: model; property: "flash"; keys: [[0, 0], [0.70, 0.15], [1.40, 0]] }
        }
        Clip {
            name: "Attack_3"; duration: 3.5
            Track { target: rightArm; property: "eulerRotation.x"; keys: [[0, 0], [0.8, -150], [1.2, 60], [3.0, 0]] }
            Track { target: leftArm; property: "eulerRotation.x"; keys: [[0, 0], [0.8, -150], [1.2, 60], [3.0, 0]] }
            Track { target: body; property: "z"; keys: [[0, 0], [1.05, 0.3], [3.15, 0.3], [3.5, 0]] }
            Track { target: body; property: "eulerRotation.x"; keys: [[0, 0], [1.05, 8], [3.15, 8], [3.5, 0]] }
            Track { target: head; property: "eulerRotation.z"; keys: [[0, 0], [1.05, -6], [2.10, 6], [3.5, 0]] }
            Track { target: model; property: "flash"; keys: [[0, 0], [0.70, 0.15], [1.40, 0]] }
        }
        Clip {
            name: "Emotion_1"; duration: 2.0
            Track { target: body; property: "y"; keys: [[0, 0], [0.3, -0.12, Easing.OutQuad], [0.5, 0.15, Easing.OutQuad], [0.7, -0.12, Easing.InQuad], [0.9, 0.15], [1.1, 0, Easing.InQuad]] }
            Track { target: body; property: "scale"; keys: [[0, [1, 1, 1]], [0.8, [1.12, 1.12, 1.12]], [2.0, [1.05, 1.05, 1.05]]] }
            Track { target: rightArm; property: "eulerRotation.z"; keys: [[0, 0], [0.5, -140], [0.7, -120], [0.9, -140], [1.1, -120], [2.0, 0]] }
            Track { target: leftArm; property: "eulerRotation.z"; keys: [[0, 0], [0.5, 140], [0.7, 120], [0.9, 140], [1.1, 120], [2.0, 0]] }
            Track { target: head; property: "eulerRotation.z"; keys: [[0, 0], [0.4, 8], [0.6, -8], [0.8, 8], [1.0, -8], [1.2, 0]] }
            Track { target: steam; property: "scale"; keys: [[0, [0.01, 0.01, 0.01]], [0.5, [0.9, 0.9, 0.9], Easing.OutBack], [1.6, [1.1, 1.1, 1.1]], [2.0, [0.01, 0.01, 0.01]]] }
            Track { target: steam; property: "y"; keys: [[0, 0.9], [2.0, 1.1]] }
        }
        Clip {
            name: "Emotion_2"; duration: 2.2
            Track { target: body; property: "scale"; keys: [[0, [1.05, 1.05, 1.05]], [0.9, [1.25, 1.25, 1.25], Easing.OutBack], [2.2, [1.12, 1.12, 1.12]]] }
            Track { target: body; property: "eulerRotation.y"; keys: [[0, 0], [1.1, 360, Easing.InOutQuad]] }
            Track { target: body; property: "y"; keys: [[1.1, 0], [1.3, -0.15, Easing.OutQuad], [1.6, 0]] }
            Track { target: rightArm; property: "eulerRotation.z"; keys: [[0, 0], [1.1, -150], [1.4, -110], [1.7, -150], [2.2, -20]] }
            Track { target: leftArm; property: "eulerRotation.z"; keys: [[0, 0], [1.1, 150], [1.4, 110], [1.7, 150], [2.2, 20]] }
            Track { target: head; property: "eulerRotation.z"; keys: [[1.1, 0], [1.3, 10], [1.5, -10], [1.7, 10], [1.9, 0]] }
            Track { target: steam; property: "scale"; keys: [[0, [0.01, 0.01, 0.01]], [1.1, [0.9, 0.9, 0.9], Easing.OutBack], [1.9, [1.1, 1.1, 1.1]], [2.2, [0.01, 0.01, 0.01]]] }
            Track { target: steam; property: "y"; keys: [[0, 0.9], [2.2, 1.1]] }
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
