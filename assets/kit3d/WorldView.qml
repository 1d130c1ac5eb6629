import QtQuick
import QtQuick3D
import engine

// Draws 3D space through the main camera, over whatever lies behind it. It must fill its canvas.
Item {
    id: root

    readonly property string script: "WorldView"
    property var eye: null

    anchors.fill: parent

    Loader {
        // One pixel for each of the window's, however the canvas is scaled.
        width: Stage.width
        height: Stage.height
        scale: root.width / width
        transformOrigin: Item.TopLeft
        active: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown
        visible: !!root.eye

        sourceComponent: View3D {
            importScene: Stage.world
            camera: lens
            environment: SceneEnvironment {
                backgroundMode: SceneEnvironment.Transparent
                antialiasingMode: SceneEnvironment.MSAA
                antialiasingQuality: SceneEnvironment.High
            }

            PerspectiveCamera {
                id: lens

                readonly property var at: root.eye?.position ?? [0, 0, 0]
                readonly property var turn: root.eye?.rotation ?? [1, 0, 0, 0]

                position: Qt.vector3d(at[0], at[1], at[2])
                rotation: Qt.quaternion(turn[0], turn[1], turn[2], turn[3])
                fieldOfView: root.eye?.fieldOfView ?? 60
                clipNear: root.eye?.nearClip ?? 1
                clipFar: root.eye?.farClip ?? 2
            }
        }
    }
}
