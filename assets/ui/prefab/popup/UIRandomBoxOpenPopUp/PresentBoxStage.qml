import QtQuick
import QtQuick.Layouts
import kit
import kit3d as K3

// The present box as it falls, breathes and bursts, the prize that rises out of it, and the result panel over the
// whole screen. The popup's timeline moves `box`, `burst` and `prize`.
Item {
    id: stage

    property alias box: boxAnimator
    property alias burst: burstPicture
    property alias prize: prizeHolder
    property string successTitle: "축하합니다!"
    property string itemText
    property string failTitle: "아쉽게도 꽝이에요"
    property string failDetail: "다음 기회에 다시 도전해 보세요."

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.alpha(Theme.black, 0.55)
    }

    K3.FlatAnimator {
        id: boxAnimator
        objectName: "BoxAnimator"
        width: 360
        height: 360
        x: (stage.width - width) / 2
        y: 420
        controller: ({
            states: [{ name: "Drop" }, { name: "Breath" }],
            transitions: [{ from: "Drop", to: "Breath", exitTime: 1 }]
        })

        Picture {
            id: boxPicture
            width: 360
            height: 360
            source: "art/items/random_box"
        }

        K3.Clip {
            name: "Drop"
            duration: 0.8
            K3.Track { target: boxPicture; property: "y"; keys: [[0, -840], [0.5, 0, Easing.InQuad], [0.65, -40, Easing.OutQuad], [0.8, 0, Easing.InQuad]] }
            K3.Track { target: boxPicture; property: "scale"; keys: [[0, 1], [0.5, 1], [0.58, 0.9], [0.8, 1]] }
        }
        K3.Clip {
            name: "Breath"
            duration: 0.9
            loop: true
            K3.Track { target: boxPicture; property: "scale"; keys: [[0, 1], [0.45, 1.06], [0.9, 1]] }
        }
    }

    Picture {
        id: burstPicture
        objectName: "PresentBox_effect"
        width: 640
        height: 640
        x: (stage.width - width) / 2
        y: 280
        source: "art/particles/burst"
        tint: Theme.points
    }

    Item {
        id: prizeHolder
        objectName: "PresentIconEffect"
        width: 280
        height: 280
        x: (stage.width - width) / 2
        y: 460

        // A glow rather than a frame: a prize without a picture shows nothing in it, and an empty frame would read as
        // a picture that failed to load.
        Picture {
            anchors { fill: parent; margins: -80 }
            source: "art/particles/glow"
            tint: Theme.points
        }
        Picture {
            objectName: "Item_RawImg"
            anchors { fill: parent; margins: 32 }
            radius: Theme.buttonRadius
        }
    }

    TapArea {
        objectName: "Result_Img"
        anchors.fill: parent

        Card {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 120 }
            spacing: Theme.gap

            ColumnLayout {
                objectName: "Success_Img"
                Layout.fillWidth: true
                spacing: 8
                Title { text: stage.successTitle; centered: true; Layout.fillWidth: true }
                Label { objectName: "Item_Text"; text: stage.itemText; centered: true; lines: 3; Layout.fillWidth: true }
            }
            ColumnLayout {
                objectName: "Fail_Img"
                Layout.fillWidth: true
                spacing: 8
                Picture { source: "art/pibbo/sad"; Layout.preferredWidth: 160; Layout.preferredHeight: 160; Layout.alignment: Qt.AlignHCenter }
                Title { text: stage.failTitle; centered: true; Layout.fillWidth: true }
                SubLabel { text: stage.failDetail; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
            }
            Caption {
                objectName: "Close_Img"
                Layout.fillWidth: true
                text: "화면을 누르면 닫혀요"
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
