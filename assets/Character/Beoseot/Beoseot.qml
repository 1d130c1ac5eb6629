import QtQuick
import kit3d

// Beoseot: mushroom with a spotted red cap. About 1.2 units tall, centred on its origin, its face towards +z. Written by
// tools/assets/make_figures.py.
Group3D {
    script: "ARViewNormalMonster BoxCollider"
    colliderCenter: Qt.vector3d(0, -0.05, 0)
    colliderSize: Qt.vector3d(1.2, 1.1, 1.1)

    Animator {
        id: model
        objectName: "Model"
        controller: "animation/Monster/MonsterOverideController"
        y: -0.6

        Group3D {
            id: body

            Cylinder { y: 0.32; size: 0.6; height: 0.64; color: "#FFE6BD" }
            Group3D {
                id: face
                Sphere { x: -0.13; y: 0.38; z: 0.31; size: 0.10; height: 0.13; color: "#191F28"; gloss: 0.9 }
                Sphere { x: -0.10; y: 0.42; z: 0.36; size: 0.03; color: "white"; glow: 0.6 }
                Sphere { x: -0.23; y: 0.28; z: 0.29; width: 0.12; height: 0.06; depth: 0.04; color: "#FF8FA3" }
                Sphere { x: 0.13; y: 0.38; z: 0.31; size: 0.10; height: 0.13; color: "#191F28"; gloss: 0.9 }
                Sphere { x: 0.16; y: 0.42; z: 0.36; size: 0.03; color: "white"; glow: 0.6 }
                Sphere { x: 0.23; y: 0.28; z: 0.29; width: 0.12; height: 0.06; depth: 0.04; color: "#FF8FA3" }
                Sphere { y: 0.23; z: 0.32; width: 0.16; height: 0.06; depth: 0.05; color: "#7A2E2E" }
            }
            Group3D { id: sway; y: 0.72; Sphere { width: 1.2; height: 0.55; depth: 1.1; color: "#F55252"; gloss: 0.5 } Sphere { x: -0.3; y: 0.15; z: 0.3; size: 0.16; color: "white" } Sphere { x: 0.28; y: 0.2; z: 0.28; size: 0.12; color: "white" } Sphere { y: 0.26; z: 0.05; size: 0.18; color: "white" } }
        }

        Clip {
            name: "Idle"; duration: 1.4; loop: true
            Track { target: body; property: "scale"; keys: [[0, [1, 1, 1]], [0.7, [1.06, 0.92, 1.06]], [1.4, [1, 1, 1]]] }
            Track { target: sway; property: "eulerRotation.z"; keys: [[0, -10], [0.7, 10], [1.4, -10]] }
        }
        Clip {
            name: "Hit"; duration: 0.45
            Track { target: body; property: "z"; keys: [[0, 0], [0.08, -0.35, Easing.OutCubic], [0.45, 0]] }
            Track { target: body; property: "eulerRotation.x"; keys: [[0, 0], [0.08, -18], [0.45, 0]] }
            Track { target: body; property: "scale"; keys: [[0, [1, 1, 1]], [0.08, [1.15, 0.8, 1.15]], [0.45, [1, 1, 1]]] }
            Track { target: model; property: "flash"; keys: [[0, 0], [0.05, 1], [0.3, 0]] }
        }
        Clip {
            name: "Die"; duration: 1.2
            Track { target: body; property: "eulerRotation.y"; keys: [[0, 0], [1.0, 720, Easing.InQuad]] }
            Track { target: body; property: "scale"; keys: [[0, [1, 1, 1]], [0.2, [1.25, 0.7, 1.25]], [1.0, [0.05, 0.05, 0.05], Easing.InBack]] }
            Track { target: body; property: "y"; keys: [[0, 0], [1.0, 0.6]] }
            Track { target: model; property: "flash"; keys: [[0, 0], [0.15, 1], [1.0, 0.6]] }
        }
        Clip {
            name: "Win"; duration: 0.8; loop: true
            Track { target: body; property: "y"; keys: [[0, 0], [0.4, 0.4, Easing.OutQuad], [0.8, 0, Easing.InQuad]] }
            Track { target: body; property: "eulerRotation.z"; keys: [[0, -8], [0.4, 8], [0.8, -8]] }
            Track { target: face; property: "scale"; keys: [[0, [1, 1, 1]], [0.4, [1.15, 1.15, 1]], [0.8, [1, 1, 1]]] }
        }
    }
    Particles { objectName: "Die_Effect"; visible: false; source: "art/particles/confetti"; count: 36; speed: 4; gravity: 3; size: 0.3; color: "#FFB020"; otherColor: "#5B4BFF"; life: 1.2 }
    Group3D {
        objectName: "TargetImgs"
        Sprite3D { objectName: "CatchImg"; y: 0.00; z: -0.2; pixelsPerUnit: 150; billboard: true; sortingOrder: -2 }
        Sprite3D { objectName: "MatchImg"; y: 0.00; z: -0.18; pixelsPerUnit: 150; billboard: true; sortingOrder: -1; visible: false }
    }
    Group3D {
        objectName: "TutorialGuidePanel"
        visible: false
        Sprite3D { x: 0.6; y: 0.40; z: 0.8; source: "art/tutorial/hand"; pixelsPerUnit: 160; billboard: true }
    }
}
