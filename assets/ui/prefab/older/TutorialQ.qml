import QtQuick
import QtQuick.Layouts
import kit

// The quiz that introduces the app: a welcome, three questions, a reward and a few pages.
Canvas {
    script: "TutorialQUI"
    // The questions' entrance: the eases of their texts and of their answers, and how long these take.
    property string showTitleTweenType: "OutBack"
    property string showAnswerTweenType: "OutBack"
    property real f_showTtileTweenTime: 0.4
    property real f_showAnswerTweenTime: 0.35

    component QuizCard: Panel {
        default property alias content: column.data
        property string script
        property int panelType

        anchors.centerIn: parent
        width: 624
        height: column.implicitHeight + 96
        radius: 40
        color: Theme.card
        blocksPointer: true

        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 48 }
            spacing: Theme.gap * 1.5
        }
    }
    component Question: QuizCard {
        property alias question: questionText.text
        property alias description: descriptionText.text
        property int correctAnswer
        property var answers: []

        script: "TutorialQuestionPanel"
        panelType: 3
        visible: false

        Title { id: questionText; objectName: "label_question"; Layout.fillWidth: true }
        SubLabel { id: descriptionText; objectName: "label_description"; Layout.fillWidth: true }
        SecondaryButton { objectName: "Answer_1"; text: answers[0]; neutral: true }
        SecondaryButton { objectName: "Answer_2"; text: answers[1]; neutral: true }
        SecondaryButton { objectName: "Answer_3"; text: answers[2]; neutral: true }
    }
    component AnswerCard: QuizCard {
        property alias pose: mascot.pose
        property alias verdict: verdictText.text
        property alias detail: detailText.text

        script: "TutorialAnswerPanel"
        visible: false

        Pibbo { id: mascot; Layout.alignment: Qt.AlignHCenter; size: 200 }
        Title { id: verdictText; Layout.alignment: Qt.AlignHCenter }
        SubLabel { id: detailText; Layout.fillWidth: true; centered: true }
        PrimaryButton { objectName: "btn_ok"; text: "확인" }
    }

    Rectangle { anchors.fill: parent; color: Theme.scrim; property bool blocksPointer: true }

    Item {
        objectName: "DescriptionList"
        anchors.fill: parent

        Item {
            objectName: "Pages"
            // As wide as a page, and centred, so that a wide screen leaves no gap at one side.
            anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; topMargin: 120 }
            width: 656
            clip: true

            property string script: "QuarnoViewListUGUI"
            property bool blocksPointer: true
            property string listItemRef: "ui/prefab/older/TutorialDescListItem"
            property int i_wNum: 1
            property int i_ySpacing: 0  // each page leaves room for the button under its picture
            property bool b_hasOtherDragChk: true
            property real f_endRoom: 48
            // The pages that follow the quiz, each with its picture.
            property int pageCount: 4
        }
    }
    QuizCard {
        objectName: "WelcomePanel"
        script: "TutorialWelcomePanel"
        panelType: 0

        Pibbo { objectName: "img_logo"; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 72; pose: "wave"; size: 240 }
        Title { objectName: "label_title"; Layout.alignment: Qt.AlignHCenter; text: "트로비 퀴즈로 시작해요!" }
        PrimaryButton { objectName: "btn_ok"; text: "퀴즈 풀기" }
        TextButton { objectName: "btn_skipTutorial"; Layout.alignment: Qt.AlignHCenter; text: "건너뛰기"; neutral: true }
    }
    Item {
        objectName: "QuestionContainer"
        anchors.fill: parent
        visible: false

        Question {
            objectName: "Question_1"
            question: "트로비에서 포인트를 모으는 방법은?"
            description: "가장 기본이 되는 방법을 골라 주세요."
            answers: ["동네를 걸으며 몬스터 잡기", "앱을 지우기", "잠만 자기"]
            correctAnswer: 0
        }
        Question {
            objectName: "Question_2"
            question: "몬스터를 잡으려면 무엇이 필요할까요?"
            description: "사냥을 시작할 때 쓰여요."
            answers: ["우산", "배터리", "지도책"]
            correctAnswer: 1
        }
        Question {
            objectName: "Question_3"
            question: "모은 포인트로 할 수 있는 것은?"
            description: "가맹점에서 써 보세요."
            answers: ["아무것도 없어요", "날씨 바꾸기", "쿠폰 사기"]
            correctAnswer: 2
        }
    }
    AnswerCard {
        objectName: "CorrectPanel"
        panelType: 1
        pose: "happy"
        verdict: "정답이에요!"
        detail: "잘했어요. 다음 문제로 가 볼까요?"
    }
    AnswerCard {
        objectName: "IncorrectPanel"
        panelType: 2
        pose: "sad"
        verdict: "아쉬워요"
        detail: "한 번 더 생각해 보세요."
    }
    QuizCard {
        objectName: "ResultPanel"
        script: "TutorialResultPanel"
        panelType: 4
        visible: false

        Pibbo { Layout.alignment: Qt.AlignHCenter; pose: "point"; size: 220 }
        Title { Layout.alignment: Qt.AlignHCenter; text: "퀴즈 완료!" }
        SubLabel { Layout.fillWidth: true; centered: true; text: "모든 문제를 맞혔어요. 트로비를 더 알아볼까요?" }
        PrimaryButton { objectName: "btn_ok"; text: "더 알아보기" }
        TextButton { objectName: "btn_skip"; Layout.alignment: Qt.AlignHCenter; text: "바로 시작하기"; neutral: true }
    }
}
