import QtQuick
import engine

// A spot of a boss event, with the red circle within which it can be fought.
// Its pictures are instanced quads on bare nodes, which the stage draws with every other pin's, so that a pool of pins
// is quick to make: what hides with the pin lies below its PinImage.
Node3D {
    script: "MapBossPin"

    InstancedSprite { objectName: "Shadow"; source: "art/pins/shadow"; width: 58.8; eulerRotation.x: -90; sortingOrder: 1 }

    // Only its round head takes the taps, so that a tap beside the narrow tip reaches the pin behind.
    InstancedSprite {
        objectName: "PinImage"
        source: "art/pins/boss"
        script: "BoxCollider"
        colliderLayer: "MapObject"
        colliderSize: "78.96,78.96,1"
        colliderCenter: "0,63,0"
        width: 84
        anchor: "0.5,0"
        billboard: true
        sortingOrder: 3

        // Code scales it to the kilometres that it stands for.
        InstancedSprite { objectName: "CircleImage"; source: "art/pins/range_boss"; width: 1; eulerRotation.x: -90 }
    }
    Node3D { objectName: "CameraTarget"; y: 30 }
    Node3D { objectName: "CameraInitDummy"; y: 260; z: -320 }
}
