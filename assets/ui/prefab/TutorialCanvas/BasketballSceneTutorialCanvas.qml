import QtQuick
import kit

// The first basketball game: what to do, the swipe area while the countdown waits, and the first throw.
TutorialCanvas {
    TutorialStep { objectName: "Step_1"; ARTutorialCard { buttonText: "알겠어요" } }
    TutorialStep {
        objectName: "Step_2"
        TutorialHole {}
        ARTutorialCard { buttonText: "해 볼게요" }
    }
    TutorialStep { objectName: "Step_3"; dimmed: false; ARTutorialCard { withButton: false } }
}
