import QtQuick
import kit
import kit3d
import "../ui/prefab/arview"

// The hunt of a normal monster. The game manager comes before the display, which needs its camera.
Group {
    Group { objectName: "UIPopupManager"; script: "UIPopupManager" }
    Canvas {
        objectName: "BackgroundCanvas"
        sortingOrder: -20
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#23264A" }
                GradientStop { position: 1; color: "#0E1024" }
            }
        }
    }
    Canvas {
        sortingOrder: -10
        WorldView {}
    }
    Camera3D {
        objectName: "ARCamera"
        Group3D { objectName: "MonsterBattlePos" }
    }
    Group { objectName: "ARViewGameManager"; script: "ARViewNormalGameManager" }
    UIARView {}
}
