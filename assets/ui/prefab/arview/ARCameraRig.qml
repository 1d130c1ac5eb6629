import QtQuick
import kit
import kit3d

// The AR camera, which the gyroscope turns: where the monster stands for the battle, the aiming frame fixed in front
// of it, and the arrow that points to the monster while it is searched for.
Camera3D {
    objectName: "ARCamera"
    script: "GyroCamera"

    Group3D { objectName: "MonsterBattlePos" }
    Group3D {
        objectName: "CatchImgObj"
        z: -4
        Sprite3D { objectName: "CatchSprite"; pixelsPerUnit: 150; sortingOrder: 5 }
        // The first hunt's frame, around the aim.
        Sprite3D {
            objectName: "TutorialGuideBox"
            source: "art/particles/ring"
            width: 2.2
            color: Theme.points
            sortingOrder: 4
            visible: false
        }
    }
    Group3D {
        objectName: "NavigationArrow"
        y: -0.9
        z: -3.2
        Cone { size: 0.28; height: 0.5; eulerRotation.x: -90; color: Theme.points; glow: 0.4 }
        Cylinder { z: 0.28; size: 0.12; height: 0.3; eulerRotation.x: -90; color: Theme.points; glow: 0.4 }
    }
}
