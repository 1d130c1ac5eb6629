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
    Group3D { objectName: "CameraInitDummy"; y: 260; z: -320 }
}
