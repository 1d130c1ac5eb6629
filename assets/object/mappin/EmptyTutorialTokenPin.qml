import QtQuick
import engine

// The wallet tutorial's token on the map, beside the player: a pin that nothing pools and only the tutorial taps.
Node3D {
    tag: "TutorialPin"

    InstancedSprite { objectName: "Shadow"; source: "art/pins/shadow"; width: 44.8; eulerRotation.x: -90; sortingOrder: 1 }

    // Only its round head takes the taps, so that a tap beside the narrow tip reaches the pin behind.
    InstancedSprite {
        objectName: "SpriteRenderer"
        source: "art/pins/random_token"
        script: "BoxCollider"
        colliderLayer: "MapObject"
        colliderSize: "60.16,60.16,1"
        colliderCenter: "0,48,0"
        width: 64
        anchor: "0.5,0"
        billboard: true
        sortingOrder: 3
    }
}
