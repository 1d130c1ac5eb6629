import QtQuick
import QtQuick.Layouts
import kit
import kit3d

// The mascot on a main page. A tap on it opens a bubble of three games above it; a tap anywhere else closes it.
Group {
    script: "UIMainPibboMenu PibboMenuCarrier"

    // One game of the bubble: its picture on a tinted tile, and its name.
    component GameButton: Item {
        id: slot

        property alias name: button.objectName
        property string picture
        property string label
        property color tone: Theme.brandTint

        Layout.preferredWidth: 168
        Layout.preferredHeight: 184

        // Hidden until the menu's opening brings it in.
        TapArea {
            id: button

            anchors.fill: parent
            visible: false
            scale: pressed ? 0.94 : 1

            Rectangle {
                anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
                width: 128
                height: 128
                radius: Theme.cardRadius
                color: slot.tone

                Picture {
                    objectName: "Icon_Img"
                    anchors { fill: parent; margins: Theme.gap }
                    source: slot.picture
                }
            }
            Label {
                anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
                text: slot.label
                size: Theme.secondarySize
                bold: true
                centered: true
                lines: 1
            }
        }
    }

    Camera3D { objectName: "PibboCamera"; z: 7 }

    Canvas {
        // Over the page that carries it, under its popups.
        sortingOrder: 5

        WorldView {}

        // Where the mascot stands. It keeps a tap on the mascot from the page below.
        Item {
            id: spot

            objectName: "PibboSpot"
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: Theme.gap; bottomMargin: 136 }
            width: 200
            height: 240

            property bool blocksPointer: true
        }

        Item {
            objectName: "MenuGroup"
            anchors { right: parent.right; bottom: spot.top; rightMargin: Theme.margin }
            width: 600
            height: 264

            Panel {
                id: box

                objectName: "MenuBoxBG"
                anchors { fill: parent; bottomMargin: 24 }
                radius: Theme.cardRadius
                color: Theme.card
                blocksPointer: true
                transformOrigin: Item.BottomRight

                Shadow {}
                // The bubble's tail, pointing at the mascot.
                Rectangle {
                    x: parent.width - spot.width / 2 + Theme.margin - Theme.gap - width / 2
                    y: parent.height - height / 2
                    width: 36
                    height: 36
                    rotation: 45
                    color: Theme.card
                }
                NumberAnimation on scale {
                    running: box.visible
                    from: 0.86
                    to: 1
                    duration: Theme.quick
                    easing.type: Easing.OutBack
                }
            }
            RowLayout {
                anchors { fill: box; margins: Theme.gap }
                spacing: Theme.gap

                GameButton { name: "PlayBasketBall_Btn"; picture: "art/home/basketball"; label: "농구 게임"; tone: Theme.pointsTint }
                GameButton { name: "PlayFindingToken_Btn"; picture: "art/pibbo/search"; label: "토큰 찾기"; tone: Theme.brandTint }
                GameButton { name: "PlayArView_Btn"; picture: "ui/atlas/uimonstericon/UIMonsterIcon/Mongle"; label: "AR 헌팅"; tone: Theme.goodTint }
            }
        }
    }

    Group3D {
        objectName: "PibboObj"

        Group3D {
            objectName: "PibboModel"

            UIMainPibboFigure {
                objectName: "PibboMenuAnim"
                script: "SphereCollider"
                colliderLayer: "UI"
                colliderRadius: 0.62
                colliderCenter: Qt.vector3d(0, 0.55, 0)
                eulerRotation.y: 180
                y: -0.55
            }
        }
    }

    Group { objectName: "StartMotion_AniQueue"; script: "AnimationQueue" }
}
