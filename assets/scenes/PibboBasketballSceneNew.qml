import QtQuick
import kit
import kit3d
import "../ui/prefab/arview"
import "../ui/prefab/basketball"

// The basketball game. The camera stands at the origin looking along +z and does not turn; Pibbo comes up through
// the ground twelve units ahead, and the basket rises and falls forty units beyond.
Group {
    Group { objectName: "UIPopupManager"; script: "UIPopupManager" }
    Group {
        objectName: "EffectManager"
        script: "EffectManager"
        property string cacheList: "effect/TeleportVideoParticles,effect/basketball_goal,effect/basketball_combo,effect/basketball_coin_ready,effect/basketball_coin_failed,effect/basketball_coins"
    }
    ARBackground {}
    Canvas {
        sortingOrder: -10
        WorldView {}
    }
    Camera3D { objectName: "ARCamera"; script: "BasketBallARCam" }
    Group3D {
        objectName: "GroundSpot"
        y: -4.5
        z: -12
        scale: Qt.vector3d(2.5, 2.5, 2.5)
        Sprite3D { source: "art/particles/ring"; width: 1.6; color: "#FFB020"; eulerRotation.x: 90; additive: true }
    }
    Group3D { objectName: "PoleMovePos"; z: -10 }
    // Where the mascot stood, the won game's chest.
    BasketBallChest { y: -4.5; z: -12 }
    Group3D { objectName: "ChangeEffectPos"; y: -3; z: -12 }
    Group3D {
        objectName: "BallSpawnParticles"
        y: -3.4
        z: -15
        Particles {
            source: "art/particles/spark"; count: 20; life: 0.8; radius: 1.4; speed: 3; drag: 1.5; size: 0.4
            endSize: 0.05; color: "#FFB020"; otherColor: "#FFFFFF"; additive: true; playOnEnable: false; sortingOrder: 3
        }
    }
    Group3D {
        objectName: "Ground"
        script: "BoxCollider"
        tag: "ground"
        y: -31
        colliderSize: Qt.vector3d(600, 2, 600)
    }
    Group { objectName: "BasketBallManager"; script: "BasketBallManager" }
    UIBasketBall {}
    Group { objectName: "PlayTutorialManager"; script: "PlayTutorialManager"; property bool firstVisits: false }
}
