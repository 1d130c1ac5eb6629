import QtQuick
import engine
import kit
import kit3d

// The player: Pibbo inside the radar, the earn circle around it turning its sweep. Pibbo is about 64 units tall and
// models its face towards +z.
Group3D {
    script: "MapCharacterPin"

    Sprite3D {
        objectName: "PinImage"
        source: "art/pins/player"
        width: 40
        eulerRotation.x: -90
        sortingOrder: 2

        Sprite3D { objectName: "CircleImage"; source: "art/pins/range_brand"; width: 1; eulerRotation.x: 0; sortingOrder: 0 }
        Sprite3D { objectName: "CircleImage2"; source: "art/pins/range_white"; width: 1; sortingOrder: 0; opacity: 0.6 }
        Sprite3D {
            objectName: "CircleRotateImage"
            source: "art/pins/range_sweep"
            width: 1
            sortingOrder: 1

            // An eighth of a turn at each ambient step of a second.
            roll: -45 * (Stage.ambientTime % 8)
        }
    }
    Sprite3D { objectName: "Shadow"; source: "art/pins/shadow"; width: 44; eulerRotation.x: -90; sortingOrder: 1 }
    Group3D { objectName: "CameraTarget"; y: 30 }
    // Where the 3D view's camera starts: the map's own distance (800) and tilt (30 degrees from straight down) from the
    // target, south of it (a template's z is mirrored), so that north stays up the screen as in the flat view.
    Group3D { objectName: "CameraInitDummy"; y: 722.8; z: 400 }

    Animator {
        objectName: "Figure"
        scale: Qt.vector3d(64, 64, 64)
        controller: ({ states: [{ name: "Idle", ambient: true }] })

        Group3D {
            id: body
            // Leant back towards the map's camera, which looks down on it.
            eulerRotation.x: -35

            // Feet, then the round violet body with its lilac belly.
            Sphere { x: -0.2; y: 0.05; z: 0.05; width: 0.26; height: 0.12; depth: 0.32; color: "#4636D9" }
            Sphere { x: 0.2; y: 0.05; z: 0.05; width: 0.26; height: 0.12; depth: 0.32; color: "#4636D9" }
            Sphere { y: 0.46; width: 0.9; height: 0.8; depth: 0.82; color: "#6C5DFF"; gloss: 0.4 }
            Sphere { y: 0.4; z: 0.2; width: 0.62; height: 0.5; depth: 0.5; color: "#DEDAFF" }
            Sphere { x: -0.45; y: 0.38; width: 0.16; height: 0.3; depth: 0.16; color: "#6C5DFF" }
            Sphere { x: 0.45; y: 0.38; width: 0.16; height: 0.3; depth: 0.16; color: "#6C5DFF" }
            // Ears with pink insides.
            Sphere { x: -0.3; y: 0.84; width: 0.2; height: 0.26; depth: 0.14; eulerRotation.z: 30; color: "#6C5DFF" }
            Sphere { x: 0.3; y: 0.84; width: 0.2; height: 0.26; depth: 0.14; eulerRotation.z: -30; color: "#6C5DFF" }
            Sphere { x: -0.3; y: 0.84; z: 0.05; width: 0.1; height: 0.15; depth: 0.06; eulerRotation.z: 30; color: "#FFBBD6" }
            Sphere { x: 0.3; y: 0.84; z: 0.05; width: 0.1; height: 0.15; depth: 0.06; eulerRotation.z: -30; color: "#FFBBD6" }
            // The face.
            Sphere { x: -0.15; y: 0.6; z: 0.38; width: 0.11; height: 0.15; depth: 0.06; color: "#191F28"; gloss: 0.9 }
            Sphere { x: 0.15; y: 0.6; z: 0.38; width: 0.11; height: 0.15; depth: 0.06; color: "#191F28"; gloss: 0.9 }
            Sphere { x: -0.27; y: 0.49; z: 0.34; width: 0.1; height: 0.06; depth: 0.04; color: "#FF7DB0" }
            Sphere { x: 0.27; y: 0.49; z: 0.34; width: 0.1; height: 0.06; depth: 0.04; color: "#FF7DB0" }
            // The sprout and its star.
            Cylinder { y: 0.95; width: 0.04; height: 0.16; depth: 0.04; color: "#4636D9" }
            Sphere { id: star; y: 1.07; size: 0.14; color: "#FFB020"; glow: 0.3 }
        }

        Clip {
            // Shown once a second, so that it breathes out and in on alternate seconds.
            name: "Idle"; duration: 2; loop: true
            Track { target: body; property: "scale"; keys: [[0, [1, 1, 1]], [1, [1.04, 0.95, 1.04]], [2, [1, 1, 1]]] }
            Track { target: star; property: "y"; keys: [[0, 1.07], [1, 1.1], [2, 1.07]] }
        }
    }
}
