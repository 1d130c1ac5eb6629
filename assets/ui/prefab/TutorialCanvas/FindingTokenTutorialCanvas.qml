import QtQuick
import kit

// The first token hunt: what to do, and then a breath before the clock starts.
TutorialCanvas {
    TutorialStep { objectName: "Step_1"; ARTutorialCard { buttonText: "알겠어요" } }
    TutorialStep {
        objectName: "Step_2"
        ARTutorialCard { buttonText: "시작!"; text: "블랙홀 속 토큰을 60초 안에 찾아 주세요.\n운이 좋으면 퀴즈가 나와요!" }
    }
}
