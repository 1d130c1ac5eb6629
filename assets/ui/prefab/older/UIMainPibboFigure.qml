import QtQuick
import kit3d

// Pibbo as a figure about a unit tall, standing on its origin and facing +z: a round violet body with a lilac belly,
// two ears and a sprout with a gold star. It waves hello as it appears, breathes while it waits, and hops with a
// raised paw while its menu is open.
Animator {
    controller: ({
        states: [{ name: "Hello" }, { name: "Idle" }, { name: "MenuOpen" }],
        transitions: [
            { from: "Hello", to: "Idle", exitTime: 1 },
            { from: "Hello", to: "MenuOpen", when: { IsVisiblePibboMenu: 1 } },
            { from: "Idle", to: "MenuOpen", when: { IsVisiblePibboMenu: 1 } },
            { from: "MenuOpen", to: "Idle", when: { IsVisiblePibboMenu: 0 } }
        ]
    })

    Group3D {
        id: body

        Sphere { x: -0.2; y: 0.04; z: 0.08; width: 0.3; height: 0.12; depth: 0.34; color: "#4636D9" }
        Sphere { x: 0.2; y: 0.04; z: 0.08; width: 0.3; height: 0.12; depth: 0.34; color: "#4636D9" }
        Sphere { y: 0.52; width: 1.0; height: 0.92; depth: 0.86; color: "#6C5DFF"; gloss: 0.5 }
        Sphere { y: 0.42; z: 0.2; width: 0.72; height: 0.6; depth: 0.52; color: "#DEDAFF" }
        Sphere { x: -0.24; y: 0.82; z: 0.3; width: 0.2; height: 0.1; depth: 0.08; eulerRotation.z: 30; color: "#9A8FFF"; glow: 0.4 }

        Group3D {
            x: -0.32; y: 0.9; eulerRotation.z: 28
            Sphere { width: 0.24; height: 0.32; depth: 0.16; color: "#6C5DFF" }
            Sphere { y: 0.01; z: 0.05; width: 0.12; height: 0.18; depth: 0.08; color: "#FFBBD6" }
        }
        Group3D {
            x: 0.32; y: 0.9; eulerRotation.z: -28
            Sphere { width: 0.24; height: 0.32; depth: 0.16; color: "#6C5DFF" }
            Sphere { y: 0.01; z: 0.05; width: 0.12; height: 0.18; depth: 0.08; color: "#FFBBD6" }
        }
        Group3D {
            id: sprout
            y: 0.96

            Cylinder { y: 0.1; size: 0.05; height: 0.22; eulerRotation.z: -10; color: "#4636D9" }
            Group3D {
                id: star
                x: 0.03; y: 0.27

                Sphere { size: 0.13; depth: 0.08; color: "#FFB020"; glow: 0.5 }
                Cone { y: 0.08; size: 0.09; height: 0.1; depth: 0.06; color: "#FFB020"; glow: 0.5 }
                Cone { x: -0.076; y: 0.025; size: 0.09; height: 0.1; depth: 0.06; eulerRotation.z: 72; color: "#FFB020"; glow: 0.5 }
                Cone { x: -0.047; y: -0.065; size: 0.09; height: 0.1; depth: 0.06; eulerRotation.z: 144; color: "#FFB020"; glow: 0.5 }
                Cone { x: 0.047; y: -0.065; size: 0.09; height: 0.1; depth: 0.06; eulerRotation.z: 216; color: "#FFB020"; glow: 0.5 }
                Cone { x: 0.076; y: 0.025; size: 0.09; height: 0.1; depth: 0.06; eulerRotation.z: 288; color: "#FFB020"; glow: 0.5 }
            }
        }
        Group3D {
            id: face
            y: 0.6; z: 0.4

            Sphere { x: -0.16; size: 0.12; height: 0.16; color: "#191F28"; gloss: 0.9 }
            Sphere { x: -0.13; y: 0.04; z: 0.05; size: 0.045; color: "white"; glow: 0.6 }
            Sphere { x: 0.16; size: 0.12; height: 0.16; color: "#191F28"; gloss: 0.9 }
            Sphere { x: 0.19; y: 0.04; z: 0.05; size: 0.045; color: "white"; glow: 0.6 }
            Sphere { x: -0.28; y: -0.1; z: -0.03; width: 0.12; height: 0.06; depth: 0.04; color: "#FF8FA3" }
            Sphere { x: 0.28; y: -0.1; z: -0.03; width: 0.12; height: 0.06; depth: 0.04; color: "#FF8FA3" }
            Sphere { y: -0.14; z: 0.01; width: 0.14; height: 0.06; depth: 0.05; color: "#7A2E2E" }
        }
        Group3D {
            id: leftArm
            x: -0.44; y: 0.5; eulerRotation.z: -20
            Sphere { y: -0.12; width: 0.17; height: 0.3; depth: 0.17; color: "#6C5DFF" }
        }
        Group3D {
            id: rightArm
            x: 0.44; y: 0.5; eulerRotation.z: 20
            Sphere { y: -0.12; width: 0.17; height: 0.3; depth: 0.17; color: "#6C5DFF" }
        }
    }

    Clip {
        name: "Hello"; duration: 1.4
        Track { target: body; property: "y"; keys: [[0, 0], [0.2, 0.12, Easing.OutQuad], [0.4, 0, Easing.InQuad]] }
        Track { target: rightArm; property: "eulerRotation.z"; keys: [[0, 20], [0.3, 150], [0.55, 115], [0.8, 150], [1.05, 115], [1.4, 20]] }
        Track { target: body; property: "eulerRotation.z"; keys: [[0, 0], [0.3, -6], [1.05, -6], [1.4, 0]] }
    }
    Clip {
        name: "Idle"; duration: 1.6; loop: true
        Track { target: body; property: "scale"; keys: [[0, [1, 1, 1]], [0.8, [1.04, 0.95, 1.04]], [1.6, [1, 1, 1]]] }
        Track { target: sprout; property: "eulerRotation.z"; keys: [[0, -9], [0.8, 9], [1.6, -9]] }
        Track { target: star; property: "eulerRotation.y"; keys: [[0, 0], [1.6, 360]]; easing: Easing.Linear }
    }
    Clip {
        name: "MenuOpen"; duration: 0.8; loop: true
        Track { target: body; property: "y"; keys: [[0, 0], [0.4, 0.08, Easing.OutQuad], [0.8, 0, Easing.InQuad]] }
        Track { target: rightArm; property: "eulerRotation.z"; keys: [[0, 140], [0.4, 120], [0.8, 140]] }
        Track { target: leftArm; property: "eulerRotation.z"; keys: [[0, -20], [0.4, -35], [0.8, -20]] }
        Track { target: face; property: "scale"; keys: [[0, [1, 1, 1]], [0.4, [1.1, 1.1, 1]], [0.8, [1, 1, 1]]] }
    }
}
