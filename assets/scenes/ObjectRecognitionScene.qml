import QtQuick
import kit
import kit3d
import "../ui/prefab/arview"
import "../ui/prefab/recognition"

// The store product hunt. The camera's picture lies behind; each image target of the store's data set gets an object
// under ImageTargets, which the camera's frames place where the product's picture stands.
Group {
    Group { objectName: "UIPopupManager"; script: "UIPopupManager" }
    Group {
        objectName: "EffectManager"
        script: "EffectManager"
        property string cacheList: "effect/ar_effect_01,effect/ar_effect_02"
    }
    ARBackground {}
    Canvas {
        sortingOrder: -15
        Picture {
            objectName: "HeldProduct_Img"
            visible: false
            Rectangle {
                objectName: "HeldCover_Img"
                anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
                color: "#33404D"
            }
        }
    }
    Canvas {
        sortingOrder: -10
        WorldView {}
    }
    Camera3D {
        objectName: "ARCamera"
        Group3D {
            objectName: "ScanLine"
            z: 2
            Box { width: 2.4; height: 0.012; depth: 0.004; color: "#7B6DFF"; glow: 1 }
            SequentialAnimation on y {
                loops: Animation.Infinite
                NumberAnimation { from: -0.9; to: 0.9; duration: 1600; easing.type: Easing.InOutSine }
                NumberAnimation { from: 0.9; to: -0.9; duration: 1600; easing.type: Easing.InOutSine }
            }
        }
    }
    Group3D {
        objectName: "ImageTargets"
        // Where a cloud result is tracked.
        Group3D { objectName: "CloudImageTarget"; visible: false }
    }
    Group {
        objectName: "CloudRecognition"
        script: "CloudRecoBehaviour TroviCloudRecoEventHandler TroviCloudErrorHandler"
    }
    Group { objectName: "ObjectRecognitionSceneManager"; script: "ObjectRecognitionSceneManager" }
    UIObjectRecognition {}
}
