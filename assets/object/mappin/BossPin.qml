import QtQuick
import kit3d

// A spot of a boss event, with the red circle within which it can be fought.
MapPin {
    script: "MapBossPin"
    pinWidth: 84

    PinImage {
        source: "art/pins/boss"
        width: 84

        PinCircle { source: "art/pins/range_boss" }
    }
    Group3D { objectName: "CameraTarget"; y: 30 }
    // Where the 3D view's camera starts: the map's own distance (800) and tilt (30 degrees from straight down) from the
    // target, south of it (a template's z is mirrored), so that north stays up the screen as in the flat view.
    Group3D { objectName: "CameraInitDummy"; y: 722.8; z: 400 }
}
