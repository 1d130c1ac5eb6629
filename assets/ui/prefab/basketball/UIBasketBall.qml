import QtQuick
import QtQuick.Layouts
import kit
import kit3d
import "../arview"

// The basketball game over the camera: the way out, the clock, the score and level on top; the help notice, the
// summon button, the mission banner, the countdown and the fail panel. Swipes anywhere below the top bar throw.
Canvas {
    objectName: "UICanvas"
    script: "UIBasketBall"
    sortingOrder: 5

    // The swipe area, under everything else.
    Panel {
        objectName: "EventReciever"
        script: "UIEventReciever"
        blocksPointer: true
        anchors.fill: parent
        color: Theme.clear
        Item {
            objectName: "BoxBGImage"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            height: 560
        }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 280
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha(Theme.darkPage, 0.6) }
            GradientStop { position: 1; color: Theme.clear }
        }
    }

    component GlassCard: Rectangle {
        default property alias content: column.data
        // What moves the card, kept out of its column.
        property alias motion: motionSlot.data
        anchors { left: parent.left; right: parent.right; margins: Theme.margin }
        implicitHeight: column.implicitHeight + 2 * Theme.margin
        radius: Theme.cardRadius
        color: Theme.alpha(Theme.darkCard, 0.92)
        Item { id: motionSlot; anchors.fill: parent }
        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: Theme.gap
        }
    }
    component Pill: Rectangle {
        default property alias content: row.data
        implicitWidth: row.implicitWidth + 48; implicitHeight: 72
        radius: 36
        color: Theme.glass
        RowLayout { id: row; anchors.centerIn: parent; spacing: 12 }
    }

    // The top bar.
    RowLayout {
        id: top
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        spacing: Theme.gap
        IconButton { objectName: "BackButton"; icon: "arrow_back"; ink: Theme.white; fill: Theme.glass }
        Item { Layout.fillWidth: true; implicitHeight: 72 }
        AROnOffToggle {}
        Pill {
            Icon { name: "timer"; color: Theme.points; size: 44 }
            Label { objectName: "TimeoutCount"; text: "0"; color: Theme.white; size: Theme.titleSize; bold: true }
        }
    }

    // The mission: target, score over target and level.
    RowLayout {
        objectName: "MissionPanel"
        visible: false
        anchors { left: parent.left; right: parent.right; top: top.bottom; margins: Theme.gap }
        spacing: Theme.gap
        // Shown from the first level on.
        Pill {
            visible: level.text !== ""
            Label { id: level; objectName: "LevelText"; text: ""; color: Theme.points; size: Theme.bodySize; bold: true }
        }
        // Hidden in a round that has no goal.
        Pill {
            visible: target.text !== ""
            Label { id: target; objectName: "TargetScoreText"; text: ""; color: Theme.white; size: Theme.bodySize; bold: true }
        }
        Item { Layout.fillWidth: true }
        Pill {
            Icon { name: "sports_basketball"; color: Theme.points; size: 44 }
            Label { objectName: "CurrentScoreText"; text: "0"; color: Theme.white; size: Theme.titleSize; bold: true }
        }
    }

    GlassCard {
        objectName: "MissionReadyPanel"
        visible: false
        anchors.verticalCenter: parent.verticalCenter
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: "MISSION"
            color: Theme.points
            size: Theme.secondarySize
            bold: true
        }
        Heading {
            objectName: "ReadyTargetScoreText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: "0점"
            color: Theme.white
            size: 96  // the mission figure, read at a glance over the camera
        }
    }
    Label {
        objectName: "MissionStartPanel"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 96 }
        text: "공을 위로 밀어 던지세요"
        color: Theme.white
        size: Theme.bodySize
        bold: true
    }

    Rectangle {
        objectName: "CountdownPanel"
        visible: false
        anchors.centerIn: parent
        width: 320; height: 320
        radius: 160
        color: Theme.glass
        // Each second's picture pops in; the last one bursts out on "Go".
        FlatAnimator {
            objectName: "StartCountdown_Anim"
            anchors.fill: parent
            controller: ({
                states: [{ name: "Count" }, { name: "Go" }],
                transitions: [{ to: "Go", trigger: "Go" }]
            })
            Picture {
                id: countdownPicture
                objectName: "StartCountdown_Img"
                // The four pictures, shown in this order.
                property var sprites: ["art/basketball/countdown/0", "art/basketball/countdown/1",
                                       "art/basketball/countdown/2", "art/basketball/countdown/3"]
                anchors.centerIn: parent
                width: 280; height: 280
                source: sprites[0]
            }
            Clip {
                name: "Count"; duration: 1; loop: true
                Track { target: countdownPicture; property: "scale"; keys: [[0, 1.25], [0.25, 1, Easing.OutBack], [1, 1]] }
            }
            Clip {
                name: "Go"; duration: 0.5
                Track { target: countdownPicture; property: "scale"; keys: [[0, 0.6], [0.3, 1.3, Easing.OutBack], [0.5, 1.2]] }
            }
        }
    }

    // Before the mascot comes. It fades in as it is shown, and out once it is closed.
    GlassCard {
        id: helpPanel
        objectName: "HelpPanel"
        anchors.bottom: parent.bottom
        visible: false
        motion: FlatAnimator {
            objectName: "HelpPanel_Anim"
            anchors.fill: parent
            controller: ({
                parameters: { IsVisibleBG: true },
                states: [{ name: "Show" }, { name: "Hide" }, { name: "Idle" }],
                transitions: [{ from: "Show", to: "Hide", when: { IsVisibleBG: 0 } },
                              { from: "Hide", to: "Idle", exitTime: 1 }]
            })
            Clip {
                name: "Show"; duration: 0.25
                Track { target: helpPanel; property: "opacity"; keys: [[0, 0], [0.25, 1]] }
            }
            Clip {
                name: "Hide"; duration: 0.25
                Track { target: helpPanel; property: "opacity"; keys: [[0, 1], [0.25, 0]] }
            }
            Clip {
                name: "Idle"; duration: 1
                Track { target: helpPanel; property: "opacity"; keys: [[0, 0]] }
            }
        }
        RowLayout {
            spacing: Theme.gap
            Pibbo { pose: "wave"; size: 160 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8
                Title { text: "AR 농구"; color: Theme.white }
                Label {
                    Layout.fillWidth: true
                    color: Theme.darkSoftInk
                    size: Theme.secondarySize
                    text: "피보가 농구 골대로 변신해요.\n공을 위로 밀어 골대에 던지세요.\n연속으로 넣으면 점수가 커져요."
                }
            }
        }
        PrimaryButton { objectName: "HelpCloseButton"; Layout.fillWidth: true; text: "확인" }
    }
    GlassCard {
        objectName: "SummonPanel"
        anchors.bottom: parent.bottom
        visible: false
        PrimaryButton { objectName: "SummonButton"; Layout.fillWidth: true; text: "피보 소환하기" }
    }

    GlassCard {
        objectName: "FailPanel"
        anchors.verticalCenter: parent.verticalCenter
        visible: false
        Pibbo { Layout.alignment: Qt.AlignHCenter; pose: "sad"; size: 180 }
        Title {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: "아쉽게 목표 점수에 못 미쳤어요"
            color: Theme.white
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.darkSoftInk
            size: Theme.bodySize
            text: "다음 기회에 다시 도전해 주세요"
        }
        PrimaryButton { objectName: "RestartButton"; Layout.fillWidth: true; text: "다시 하기" }
        PrimaryButton { objectName: "ExitButton"; Layout.fillWidth: true; text: "메인으로 돌아가기" }
    }
}
