import QtQuick
import engine

// A store where the camera finds tokens in the products, under the store's logo.
// Its pictures are instanced quads on bare nodes, which the stage draws with every other pin's, so that a pool of pins
// is quick to make: what hides with the pin lies below its PinImage.
Node3D {
    script: "MapEventRecognitionPin"

    InstancedSprite { objectName: "Shadow"; source: "art/pins/shadow"; width: 44.8; eulerRotation.x: -90; sortingOrder: 1 }

    // Only its round head takes the taps, so that a tap beside the narrow tip reaches the pin behind.
    InstancedSprite {
        objectName: "PinImage"
        source: "art/pins/recognition"
        script: "BoxCollider"
        colliderLayer: "MapObject"
        colliderSize: "60.16,60.16,1"
        colliderCenter: "0,48,0"
        width: 64
        anchor: "0.5,0"
        billboard: true
        sortingOrder: 3

        // A downloaded picture in the round window of the frame; the pin's own art shows until it comes.
        InstancedSprite {
            objectName: "LogoImage"
            width: 48
            height: 48
            anchor: "0.5,-0.5"
            billboard: true
            round: true
            sortingOrder: 4
        }

        // Code scales it to the kilometres that it stands for.
        InstancedSprite { objectName: "CircleImage"; source: "art/pins/range_token"; width: 1; eulerRotation.x: -90 }
    }
}
