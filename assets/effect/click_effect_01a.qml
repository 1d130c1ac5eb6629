import QtQuick
import kit
import kit3d

// The ripple of a tap on the bare map.
Group3D {
    objectName: "ClickEffect"

    Sprite3D {
        id: ring
        source: "art/particles/ring"
        width: 24
        eulerRotation.x: -90
        color: Theme.brand
        sortingOrder: 2

        // The effect is pooled: each time it is shown again, the ring grows again. It fades with the sparks.
        NumberAnimation on width { running: ring.visible; from: 24; to: 96; duration: 500; easing.type: Easing.OutCubic }
        NumberAnimation on opacity { running: ring.visible; from: 0.9; to: 0; duration: 500; easing.type: Easing.InQuad }
    }
    Particles {
        source: "art/particles/spark"; count: 10; life: 0.5; spread: 70; speed: 60; drag: 4; size: 10; endSize: 2
        color: Theme.brand; otherColor: Theme.points
    }
}
