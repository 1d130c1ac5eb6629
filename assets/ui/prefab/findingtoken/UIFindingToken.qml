import QtQuick
import QtQuick.Layouts
import kit

// The token-finding game over the camera: the way out and the clock on top, the help and start panels, the quiz with
// its O and X, and the two endings. Dark, as the camera's picture is behind it.
Canvas {
    objectName: "UICanvas"
    script: "UIFindingToken"
    sortingOrder: 5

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
        anchors { left: parent.left; right: parent.right; margins: Theme.margin }
        implicitHeight: column.implicitHeight + 2 * Theme.margin
        radius: Theme.cardRadius
        color: Theme.alpha(Theme.darkCard, 0.92)
        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: Theme.gap
        }
    }

    // The top bar.
    RowLayout {
        id: top
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        spacing: Theme.gap
        IconButton { objectName: "BackButton"; icon: "arrow_back"; ink: Theme.white; fill: Theme.glass }
        Item { Layout.fillWidth: true; implicitHeight: 72 }
        Rectangle {
            objectName: "TimeoutPanel"
            visible: false
            implicitWidth: 200; implicitHeight: 72
            radius: 36
            color: Theme.glass
            RowLayout {
                anchors.centerIn: parent
                spacing: 12
                Icon { name: "timer"; color: Theme.points; size: 44 }
                Label { objectName: "TimeOut"; text: "60"; color: Theme.white; size: Theme.titleSize; bold: true }
            }
        }
    }

    Label {
        objectName: "SubHelpText"
        anchors { left: parent.left; right: parent.right; top: top.bottom; margins: Theme.margin }
        horizontalAlignment: Text.AlignHCenter
        color: Theme.white
        size: Theme.bodySize
        bold: true
        text: "피보 주변에 나타나는 블랙홀을 눌러 보세요!"
    }

    // Before the mascot comes.
    GlassCard {
        objectName: "HelpPanel"
        anchors.bottom: parent.bottom
        visible: false
        RowLayout {
            spacing: Theme.gap
            Pibbo { pose: "wave"; size: 160 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8
                Title { text: "토큰 찾기"; color: Theme.white }
                Label {
                    Layout.fillWidth: true
                    color: Theme.darkSoftInk
                    size: Theme.secondarySize
                    text: "피보를 불러내면 주변에 블랙홀이 나타나요.\n60초 안에 토큰이 숨은 블랙홀을 찾아 주세요."
                }
            }
        }
        PrimaryButton { objectName: "StartButton"; Layout.fillWidth: true; text: "피보 소환하기" }
    }
    GlassCard {
        objectName: "StartBG"
        anchors.bottom: parent.bottom
        visible: false
        PrimaryButton { objectName: "StartButton"; Layout.fillWidth: true; text: "토큰 찾기 시작" }
    }
    Rectangle {
        objectName: "Ready"
        visible: false
        anchors.centerIn: parent
        width: 420; height: 180
        radius: Theme.cardRadius
        color: Theme.glass
        Heading { anchors.centerIn: parent; text: "READY"; size: 96; color: Theme.points }  // a sign across the picture
    }
    Label {
        objectName: "TimeOverText"
        visible: false
        anchors.centerIn: parent
        text: "TIME OVER"
        size: 88  // a sign across the picture
        bold: true
        color: Theme.danger
    }

    // The quiz: its question, its clock, and its O and X.
    GlassCard {
        objectName: "QuizPanel"
        anchors.bottom: parent.bottom
        visible: false
        Label { text: "QUIZ"; color: Theme.points; bold: true; size: Theme.secondarySize }
        Label {
            objectName: "QuizMessageText"
            Layout.fillWidth: true
            color: Theme.white
            size: Theme.titleSize
            bold: true
            text: ""
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 12
            Icon { name: "timer"; color: Theme.points; size: 44 }
            Label { objectName: "QuizTimer"; text: "60"; color: Theme.white; size: Theme.titleSize; bold: true }
        }
        RowLayout {
            spacing: Theme.gap
            PrimaryButton { objectName: "OButton"; Layout.fillWidth: true; implicitHeight: 160; text: "O"; size: 72 }  // the answers fill their buttons
            PrimaryButton {
                objectName: "XButton"; Layout.fillWidth: true; implicitHeight: 160; text: "X"; size: 72  // as O
                fill: Theme.danger
            }
        }
    }

    // The endings.
    component Ending: GlassCard {
        id: ending
        property string heading
        property string message
        property string pose
        property string note
        anchors.verticalCenter: parent.verticalCenter
        visible: false
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap
            Pibbo { pose: ending.pose; size: 160 }
            Picture {
                objectName: "TokenImage"
                fit: "cover"
                Layout.preferredWidth: 140; Layout.preferredHeight: 140
                radius: 70
                placeholder: "art/coins/qrb"
            }
        }
        Title { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: ending.heading; color: Theme.white }
        Label {
            objectName: ending.message
            text: ending.note
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.points
            size: Theme.bodySize
            bold: true
        }
        PrimaryButton { objectName: "ExitButton"; Layout.fillWidth: true; text: "지도로 돌아가기" }
    }
    Ending { objectName: "MissionSuccessPanel"; heading: "토큰을 찾았어요!"; message: "CoinCountText"; pose: "happy" }
    Ending { objectName: "MissionFailPanel"; heading: "아쉽지만 토큰을 찾지 못했어요"; message: "FailText"; pose: "sad"; note: "다음 기회에 다시 도전해 주세요" }
}
