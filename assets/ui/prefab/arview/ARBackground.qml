import QtQuick
import kit

// What lies behind the monster: the night sky while AR is off, the camera's picture (the drawn street on a phone
// without a camera), the frozen picture of the battle, the boss's phase tints and the low-time flash.
Canvas {
    objectName: "BackgroundCanvas"
    sortingOrder: -20

    Rectangle {
        objectName: "Skybox"
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#23264A" }  // the night sky of a hunt without AR
            GradientStop { position: 1; color: "#0E1024" }  // its horizon, darker
        }
        Repeater {
            model: [[80, 160, 5], [230, 90, 3], [400, 220, 4], [590, 120, 6], [650, 330, 3], [140, 420, 4],
                    [330, 520, 3], [520, 610, 5], [60, 760, 3], [610, 820, 4], [250, 960, 5], [450, 1100, 3]]
            Rectangle {
                x: modelData[0]; y: modelData[1]
                width: modelData[2] * 2; height: width; radius: width / 2
                color: Theme.white
                opacity: 0.7
            }
        }
    }
    Item {
        objectName: "BackgroundPlane"
        property string script: "StreetPanorama"
        anchors.fill: parent
        clip: true

        Picture {
            objectName: "Street_A"
            x: 0
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height * 1.4
            width: height * 2
            fit: "stretch"
            source: "art/scenes/street_panorama"
        }
        Picture {
            objectName: "Street_B"
            x: 0
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height * 1.4
            width: height * 2
            fit: "stretch"
            source: "art/scenes/street_panorama"
        }
        Picture {
            objectName: "LiveFrame_RawImg"
            anchors.fill: parent
            fit: "cover"
            visible: false
        }
        // The camera's picture is darkened a little, as the hunt's screen is dark.
        Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.black, 0.25) }
    }
    Picture {
        objectName: "GameBG_RawImg"
        anchors.fill: parent
        fit: "cover"
        visible: false
        Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.black, 0.35) }
    }
    Rectangle {
        objectName: "Phase_2_BG_Img"
        anchors.fill: parent
        visible: false
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha("#6C5DFF", 0.55) }  // the boss grows angry: violet
            GradientStop { position: 1; color: Theme.alpha("#1B1240", 0.2) }  // fading to a deep violet
        }
    }
    Rectangle {
        objectName: "Phase_3_BG_Img"
        anchors.fill: parent
        visible: false
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha(Theme.danger, 0.6) }
            GradientStop { position: 1; color: Theme.alpha("#3A0A12", 0.3) }  // the last phase: deep red
        }
    }
    Rectangle {
        objectName: "FlashBackground"
        anchors.fill: parent
        visible: false
        color: Theme.clear
        border { color: Theme.danger; width: 28 }
        SequentialAnimation on opacity {
            running: true
            loops: Animation.Infinite
            NumberAnimation { from: 0.2; to: 0.9; duration: 380 }
            NumberAnimation { from: 0.9; to: 0.2; duration: 380 }
        }
    }
}
