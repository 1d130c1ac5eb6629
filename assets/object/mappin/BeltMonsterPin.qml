import QtQuick
import engine
import kit

// One of the player's summoned monsters, its points on a coin at its tip.
// Its pictures are instanced quads on bare nodes, which the stage draws with every other pin's, so that a pool of pins
// is quick to make: what hides with the pin lies below its PinImage.
Node3D {
    script: "MapBeltMonsterPin"

    InstancedSprite { objectName: "Shadow"; source: "art/pins/shadow"; width: 44.8; eulerRotation.x: -90; sortingOrder: 1 }

    // Only its round head takes the taps, so that a tap beside the narrow tip reaches the pin behind.
    InstancedSprite {
        objectName: "PinImage"
        source: "art/pins/mileage_monster"
        script: "BoxCollider"
        colliderLayer: "MapObject"
        colliderSize: "60.16,60.16,1"
        colliderCenter: "0,48,0"
        width: 64
        anchor: "0.5,0"
        billboard: true
        sortingOrder: 3

        InstancedSprite {
            objectName: "CoinBackImage"
            source: "art/pins/coin_back"
            width: 44
            billboard: true
            sortingOrder: 4

            InstancedText { objectName: "Lp_Text"; size: 13; color: Theme.pointsDeep; sortingOrder: 5 }
        }
    }
}
