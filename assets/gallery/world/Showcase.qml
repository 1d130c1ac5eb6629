import QtQuick
import kit
import kit3d

Group {
    Canvas {
        Rectangle { anchors.fill: parent; color: Theme.brandTint }
        WorldView {}
        Title { text: "3D 키트"; x: Theme.margin; y: Theme.margin }
    }
    Camera3D { y: 2.4; z: 4.4; eulerRotation.x: -24; fitWidth: true }

    Sprite3D { source: "art/pins/range_brand"; width: 2.4; eulerRotation.x: -90; sortingOrder: -1 }
    Sprout { objectName: "Sprout" }
    Sprout { x: -0.7; z: 1.5; scale: Qt.vector3d(0.4, 0.4, 0.4); flash: 1; flashColor: Theme.danger }
    Sprout { x: 0.7; z: 1.5; scale: Qt.vector3d(0.4, 0.4, 0.4); opacity: 0.5 }
    Text3D { text: "새싹이"; y: 1.4; size: 0.2 }

    Sprite3D { source: "art/pins/boss"; x: -1.1; z: -1.4; width: 0.7; anchor: Qt.point(0.5, 0); billboard: true }
    Sprite3D { source: "art/pins/token"; x: 1.1; z: -1.4; width: 0.7; anchor: Qt.point(0.5, 0); billboard: true }
    Particles {
        y: 1.8; source: "art/particles/star"; count: 30; loop: true; life: 1.2
        spread: 35; speed: 2.5; drag: 1; gravity: 2; spin: 180; size: 0.22
        color: Theme.points; otherColor: Theme.danger
    }
}
