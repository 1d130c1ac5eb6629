import QtQuick
import kit
import kit3d

// A lit stage for the hunt's figures, seen from the front and a little above.
Group {
    Canvas {
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#23264A" }
                GradientStop { position: 1; color: "#5B4BFF" }
            }
        }
        WorldView {}
    }
    Camera3D { y: 0.9; z: 7.5; eulerRotation.x: -6; fitWidth: true }
    Group3D { objectName: "Stage" }
}
