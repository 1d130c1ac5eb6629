import QtQuick
import kit3d

// A figure one unit tall that stands on its origin, with its face towards +z.
Animator {
    controller: ({
        states: [{ name: "Idle" }, { name: "Hit" }],
        transitions: [{ to: "Hit", trigger: "Hit" }, { from: "Hit", to: "Idle", exitTime: 1 }]
    })

    Group3D {
        id: body

        Sphere { y: 0.45; height: 0.85; color: "#6FD58A" }
        Sphere { y: 0.3; z: 0.25; width: 0.6; height: 0.4; depth: 0.45; color: "#E9FBD8" }
        Sphere { x: -0.18; y: 0.58; z: 0.43; size: 0.12; height: 0.16; color: "#191F28"; gloss: 0.9 }
        Sphere { x: 0.18; y: 0.58; z: 0.43; size: 0.12; height: 0.16; color: "#191F28"; gloss: 0.9 }
        Cone { y: 0.48; z: 0.53; size: 0.12; eulerRotation.x: 90; color: "#FFB020" }
        Box { x: -0.22; y: 0.03; z: 0.15; size: 0.26; height: 0.06; color: "#FFB020" }
        Box { x: 0.22; y: 0.03; z: 0.15; size: 0.26; height: 0.06; color: "#FFB020" }
        Group3D {
            id: shoot
            y: 0.85

            Cylinder { y: 0.1; size: 0.05; height: 0.22; color: "#2F9E5B" }
            Sphere { x: 0.14; y: 0.25; width: 0.32; size: 0.12; eulerRotation.z: 25; color: "#2F9E5B" }
        }
    }

    Clip {
        name: "Idle"; duration: 1.2; loop: true
        Track { target: body; property: "scale"; keys: [[0, [1, 1, 1]], [0.6, [1.05, 0.93, 1.05]], [1.2, [1, 1, 1]]] }
        Track { target: shoot; property: "eulerRotation.z"; keys: [[0, -12], [0.6, 12], [1.2, -12]] }
    }
    Clip {
        name: "Hit"; duration: 0.5
        events: [{ time: 0.1, name: "OnEvent", text: "ouch" }]
        Track { target: body; property: "z"; keys: [[0, 0], [0.1, -0.4, Easing.OutCubic], [0.5, 0]] }
    }
}
