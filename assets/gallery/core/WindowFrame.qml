import QtQuick
import QtQuick.Layouts
import kit

Page {
    script: "SampleWindowFrame"
    title: "창틀 늘이기"
    color: Theme.page
    footer: PrimaryButton { objectName: "Replay_Btn"; text: "다시 보기"; icon: "replay" }

    Item {
        objectName: "Frame"
        property string script: "UIScale9Grid"
        x: Theme.margin
        y: Theme.margin
        width: 656
        height: 560

        // Corners are the corners of a rounded plate, cut out.
        component Corner: Item {
            property real cutX: 0
            property real cutY: 0
            width: 48
            height: 48
            clip: true

            Rectangle { x: -parent.cutX; y: -parent.cutY; width: 96; height: 96; radius: 32; color: Theme.brand }
        }
        component Edge: Rectangle { width: 48; height: 48; color: Theme.brand }

        Corner { objectName: "top1" }
        Edge { objectName: "top2" }
        Item {
            objectName: "top3"
            width: 200
            height: 48

            Rectangle { anchors.fill: parent; color: Theme.brand }
            Rectangle {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
                width: 184
                height: 64
                radius: 24
                color: Theme.points

                Heading { anchors.centerIn: parent; text: "이벤트"; color: Theme.white }
            }
        }
        Edge { objectName: "top4" }
        Corner { objectName: "top5"; cutX: 48 }
        Edge { objectName: "center1" }
        Rectangle {
            objectName: "center2"
            width: 48
            height: 48
            color: Theme.card

            Pibbo { anchors.centerIn: parent; pose: "happy"; size: Math.min(parent.width, parent.height) * 0.8 }
        }
        Edge { objectName: "center3" }
        Corner { objectName: "bottom1"; cutY: 48 }
        Edge { objectName: "bottom2" }
        Corner { objectName: "bottom3"; cutX: 48; cutY: 48 }
    }
    InfoRow {
        objectName: "Size_Txt"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        label: "창 크기"
    }
}
