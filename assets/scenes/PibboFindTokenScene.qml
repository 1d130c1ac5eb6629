import QtQuick
import kit
import kit3d
import "../ui/prefab/arview"
import "../ui/prefab/findingtoken"

// The token-finding game. The camera stands at the origin; Pibbo comes up through the ground four units ahead.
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
        objectName: "PibboStateController"
        script: "PibboStateController"
        // Where the gate opens: a soft ring on the ground, until Pibbo stands on it.
        Group3D {
            objectName: "GroundSpot"
            y: -1.2
            z: -4.5
            Sprite3D { source: "art/particles/ring"; width: 1.4; color: "#FFB020"; eulerRotation.x: 90; additive: true }
        }
    }
    Group { objectName: "FindingTokenManager"; script: "FindingTokenManager" }
    UIFindingToken {}
    Group { objectName: "PlayTutorialManager"; script: "PlayTutorialManager"; property bool firstVisits: false }
}
