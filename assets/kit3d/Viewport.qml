import QtQuick
import QtQuick3D
import engine

// The stage's one viewport, which WorldViews borrow: Qt ties nodes for good to the first viewport that draws them.
View3D {
    id: root

    required property Item offstage
    property var hosts: []
    readonly property Item host: hosts[0] ?? offstage
    readonly property var eye: host?.eye

    parent: host
    // One pixel for each of the window's, however the canvas is scaled.
    width: Stage.width
    height: Stage.height
    scale: (host?.width ?? width) / width
    transformOrigin: Item.TopLeft
    importScene: Stage.world
    camera: lens
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Transparent
        antialiasingMode: (root.host?.smoothEdges ?? true) ? SceneEnvironment.MSAA : SceneEnvironment.NoAA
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
