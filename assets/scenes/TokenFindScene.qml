import QtQuick
import kit
import kit3d
import "../ui/prefab/arview"
import "../ui/prefab/findtoken"
import "../object/findtoken"

// The second token-finding game. The camera stands at the origin; Pibbo comes up through the ground four units ahead,
// and a storybook lies beside the spot.
Group {
    Group { objectName: "UIPopupManager"; script: "UIPopupManager" }
    Group {
        objectName: "EffectManager"
        script: "EffectManager"
        property string cacheList: "effect/blackhole_pre,effect/blackhole_touch,effect/blackhole_open,effect/blackhole_success,effect/blackhole_failed,effect/blackhole_close"
    }
    ARBackground {}
    Canvas {
        sortingOrder: -10
        WorldView {}
    }
    Camera3D { objectName: "ARCamera"; script: "GyroCamera PhysicsRaycaster" }
    Group3D {
        objectName: "GroundSpot"
        y: -1.2
        z: -4.5
        Sprite3D { source: "art/particles/ring"; width: 1.4; color: "#FFB020"; eulerRotation.x: 90; additive: true }
    }
    Group3D { objectName: "PibboSpawnPos"; y: -3; z: -4.5 }
    Group3D { objectName: "CoinEffectPos"; x: 0.75; y: -0.8; z: -3.3 }
    TokenBook { objectName: "TokenBook"; x: 0.75; y: -1.2; z: -3.3; eulerRotation.y: -30 }
    Group {
        objectName: "TokenFindManager"
        script: "TokenFindManager"
        property string blackHoleTemplate: "portal/FindingToken/BlackHoleTrovi"
        property string portalTemplate: "portal/Portal_PibboIntro3"
    }
    UIFindToken {}
}
