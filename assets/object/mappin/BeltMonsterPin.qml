import QtQuick
import kit
import kit3d

// One of the player's summoned monsters, its points on a coin at its tip.
MapPin {
    script: "MapBeltMonsterPin"

    PinImage {
        source: "art/pins/mileage_monster"

        Sprite3D {
            objectName: "CoinBackImage"
            source: "art/pins/coin_back"
            width: 44
            billboard: true
            sortingOrder: 4
            Text3D { objectName: "Lp_Text"; size: 13; color: Theme.pointsDeep; billboard: true; sortingOrder: 5 }
        }
    }
}
