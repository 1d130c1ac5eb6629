import QtQuick
import QtQuick.Layouts
import kit

// The second token-finding game over the camera: the way out and the clock on top, the mascot's guide line below
// them, and one panel at a time in the lower half: help, summoning, start, the quiz and the outcome.
Canvas {
    objectName: "UICanvas"
    script: "UIFindToken"
    sortingOrder: 5

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 300
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha(Theme.darkPage, 0.6) }
            GradientStop { position: 1; color: Theme.clear }
        }
    }

    RowLayout {
        id: top
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        spacing: Theme.gap

        IconButton { objectName: "Back_Btn"; icon: "arrow_back"; ink: Theme.white; fill: Theme.glass }
        Item { Layout.fillWidth: true; implicitHeight: 88 }
        Rectangle {
            objectName: "Timeout_Panel"
            implicitWidth: 200
            implicitHeight: 88
            radius: 44
            color: Theme.glass
            visible: false
            RowLayout {
                anchors.centerIn: parent
                spacing: 12
                Icon { name: "timer"; color: Theme.points; size: 44 }
                Label { objectName: "Countdown_Text"; text: "60"; bold: true; size: Theme.titleSize; color: Theme.white }
            }
        }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: top.bottom; margins: Theme.margin; topMargin: Theme.gap }
        height: guideRow.implicitHeight + 2 * Theme.gap
        radius: Theme.cardRadius
        color: Theme.glass
        RowLayout {
            id: guideRow
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
            spacing: Theme.gap
            Pibbo { pose: "search"; size: 72 }
            Label {
                id: guide
                objectName: "Tutorial_Text"
                Layout.fillWidth: true
                text: "블랙홀 속에 숨은 토큰을 찾아 주세요"
                color: Theme.white
                size: Theme.secondarySize
                lines: 2
            }
        }
    }

    Item {
        objectName: "Mission_Panel"
        anchors { left: parent.left; right: parent.right; top: parent.verticalCenter; topMargin: -120 }
        height: 160
        Badge { objectName: "MissionReady_Panel"; anchors.centerIn: parent; text: "준비하세요…"; tone: Theme.points; solid: true; visible: false }
        Badge { objectName: "MissionStart_Panel"; anchors.centerIn: parent; text: "나타난 블랙홀을 터치하세요!"; tone: Theme.brand; solid: true; visible: false }
    }
    Badge {
        objectName: "TimeOver_Text"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.verticalCenter; topMargin: -80 }
        text: "시간 종료!"
        tone: Theme.danger
        solid: true
        visible: false
    }

    Item {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 96 }
        height: 560

        Card {
            objectName: "Help_Panel"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            visible: false
            RowLayout {
                spacing: Theme.gap
                Picture { Layout.preferredWidth: 120; Layout.preferredHeight: 120; source: "art/coins/tmq" }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    Title { text: "토큰 찾기"; Layout.fillWidth: true }
                    Label { Layout.fillWidth: true; size: Theme.secondarySize; text: "피보를 불러 60초 동안 블랙홀을 찾아보세요.\n토큰이 든 블랙홀을 찾으면 퀴즈가 나와요." }
                }
            }
            PrimaryButton { objectName: "HelpClose_Btn"; text: "알겠어요" }
        }
        Item {
            objectName: "Summon_Panel"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: Theme.buttonHeight
            visible: false
            PrimaryButton { objectName: "Summon_Btn"; anchors.fill: parent; icon: "auto_awesome"; text: "피보 부르기" }
        }
        Item {
            objectName: "Start_Panel"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: Theme.buttonHeight
            visible: false
            PrimaryButton { objectName: "Start_Btn"; anchors.fill: parent; icon: "play_arrow"; text: "찾기 시작" }
        }
        Card {
            objectName: "Quiz_Panel"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            visible: false
            RowLayout {
                Heading { text: "O/X 퀴즈"; Layout.fillWidth: true }
                Badge { objectName: "QuizTimer_Text"; text: "60"; tone: Theme.danger }
            }
            Label { objectName: "QuizMessage_Text"; Layout.fillWidth: true; lines: 4 }
            RowLayout {
                spacing: Theme.gap
                PrimaryButton { objectName: "QuizO_Btn"; text: "O"; size: Theme.figureSize }
                DangerButton { objectName: "QuizX_Btn"; text: "X"; size: Theme.figureSize }
            }
            RowLayout {
                spacing: Theme.gap
                SecondaryButton { objectName: "QuizRestart_Btn"; text: "다시 하기"; neutral: true }
                SecondaryButton { objectName: "QuizExit_Btn"; text: "나가기"; neutral: true }
            }
        }
        Card {
            objectName: "MissionSuccess_Panel"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            visible: false
            Picture { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 160; Layout.preferredHeight: 160; source: "art/items/coin_pile" }
            Title { text: "토큰 획득 성공!"; Layout.fillWidth: true; centered: true }
            Label { objectName: "CoinCount_Text"; Layout.fillWidth: true; centered: true; color: Theme.pointsDeep; bold: true }
            PrimaryButton { objectName: "MissionSuccessExit_Btn"; text: "확인" }
        }
        Card {
            objectName: "MissionFail_Panel"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            visible: false
            Pibbo { Layout.alignment: Qt.AlignHCenter; pose: "sad"; size: 160 }
            Title { text: "아쉽게도 토큰을 찾지 못했어요"; Layout.fillWidth: true; centered: true; lines: 2 }
            RowLayout {
                spacing: Theme.gap
                SecondaryButton { objectName: "MissionFailRestart_Btn"; text: "다시 하기"; neutral: true }
                PrimaryButton { objectName: "MissionFailExit_Btn"; text: "나가기" }
            }
        }
    }
}
