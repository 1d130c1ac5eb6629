import QtQuick
import kit3d

// Gureumi: white cloud edged in sky blue, with three raindrops. About 1.2 units tall, centred on its origin, its face towards +z. Written by
// tools/assets/make_figures.py.
Group3D {
    script: "ARViewNormalMonster BoxCollider"
    colliderCenter: Qt.vector3d(0, -0.05, 0)
    colliderSize: Qt.vector3d(1.3, 1.1, 0.9)

    Animator {
        id: model
        objectName: "Model"
        controller: "animation/Monster/MonsterOverideController"
        y: -0.6

        Group3D {
            id: body

            Sphere { y: 0.6; width: 1.2; height: 0.75; depth: 0.8; color: "white"; glow: 0.2 }
            Sphere { x: -0.42; y: 0.5; size: 0.55; color: "#F4FAFF" }
            Sphere { x: 0.42; y: 0.5; size: 0.55; color: "#F4FAFF" }
            Sphere { y: 0.28; width: 1.3; height: 0.3; depth: 0.75; color: "#9BD8FF" }
            Group3D {
                id: face
                Sphere { x: -0.20; y: 0.62; z: 0.40; size: 0.13; height: 0.17; color: "#191F28"; gloss: 0.9 }
                Sphere { x: -0.17; y: 0.66; z: 0.45; size: 0.05; color: "white"; glow: 0.6 }
                Sphere { x: -0.30; y: 0.52; z: 0.38; width: 0.12; height: 0.06; depth: 0.04; color: "#FF8FA3" }
                Sphere { x: 0.20; y: 0.62; z: 0.40; size: 0.13; height: 0.17; color: "#191F28"; gloss: 0.9 }
                Sphere { x: 0.23; y: 0.66; z: 0.45; size: 0.05; color: "white"; glow: 0.6 }
                Sphere { x: 0.30; y: 0.52; z: 0.38; width: 0.12; height: 0.06; depth: 0.04; color: "#FF8FA3" }
                Sphere { y: 0.47; z: 0.41; width: 0.16; height: 0.06; depth: 0.05; color: "#7A2E2E" }
            }
            Group3D { id: sway; y: 0.05; Sphere { x: -0.3; width: 0.1; height: 0.16; depth: 0.1; color: "#5BB8F5" } Sphere { y: -0.08; width: 0.1; height: 0.16; depth: 0.1; color: "#5BB8F5" } Sphere { x: 0.3; width: 0.1; height: 0.16; depth: 0.1; color: "#5BB8F5" } }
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
