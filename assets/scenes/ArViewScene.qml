import QtQuick
import kit
import kit3d
import "../ui/prefab/arview"

// The hunt of a normal monster. The game manager comes before the display, which needs its camera.
Group {
    Group { objectName: "UIPopupManager"; script: "UIPopupManager" }
    Group { objectName: "EffectManager"; script: "EffectManager" }
    ARBackground {}
    Canvas {
        sortingOrder: -10
        WorldView {}
    }
    ARCameraRig {}
    Group { objectName: "ARViewGameManager"; script: "ARViewNormalGameManager" }
    UIARView {}
    Group { objectName: "PlayTutorialManager"; script: "PlayTutorialManager"; property bool firstVisits: false }
}
