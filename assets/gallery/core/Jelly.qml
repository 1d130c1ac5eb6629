import QtQuick
import QtQuick.Layouts
import kit
import kit3d

Group {
    script: "SampleJelly"

    Canvas {
        Rectangle { anchors.fill: parent; color: Theme.goodTint }
        WorldView {}
        ColumnLayout {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: Theme.gap

            Title { text: "말랑 젤리" }
            SubLabel { Layout.fillWidth: true; text: "찌르거나 흔들면 출렁이다가 가라앉아요. 공이 고리를 지나면 알려 줘요." }
        }
        Heading {
            objectName: "Goal_Txt"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: buttons.top; bottomMargin: 3 * Theme.gap }
            visible: false
            text: "골인!"
            color: Theme.brand
        }
        RowLayout {
            id: buttons
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            spacing: Theme.gap

            SecondaryButton { objectName: "Poke_Btn"; text: "콕 찌르기"; Layout.fillWidth: true }
            SecondaryButton { objectName: "Shake_Btn"; text: "흔들기"; Layout.fillWidth: true }
            PrimaryButton { objectName: "Throw_Btn"; text: "공 던지기"; Layout.fillWidth: true }
        }
    }
    Camera3D { objectName: "JellyCamera"; y: 3.4; z: 8.6; eulerRotation.x: -18 }

    Box { script: "BoxCollider"; y: -0.2; width: 6; height: 0.2; depth: 3; colliderSize: Qt.vector3d(6, 0.2, 3); color: "#D3F2E7" }
    Group3D {
        objectName: "Jelly"
        x: -0.9
        y: 0.62
        property string blockTouchTran: "JellyCamera"
    }
    Group3D {
        objectName: "Hoop"
        script: "BoxCollider TouchDelegatorTrovi"
        colliderSize: Qt.vector3d(0.7, 0.1, 0.7)
        colliderTrigger: true
        x: 1
        y: 1.6

        Cylinder { width: 0.9; depth: 0.9; height: 0.08; color: "#FF8432" }
        Cylinder { width: 0.7; depth: 0.7; height: 0.1; color: "#D3F2E7" }
        Box { x: 0.5; y: -0.8; width: 0.08; height: 1.6; depth: 0.08; color: "#9C6238" }
    }
    Sphere { objectName: "Ball"; script: "SphereCollider Rigidbody"; colliderRadius: 0.18; x: 1; y: 0.08; size: 0.36; color: "#FF8432"; gloss: 0.4 }
    Cylinder {
        objectName: "Coin"
        script: "RotateY"
        x: 0.2
        y: 0.2
        z: -1
        width: 0.5
        depth: 0.5
        height: 0.08
        eulerRotation.x: 90
        color: "#FFB020"
        gloss: 0.8
    }
}
