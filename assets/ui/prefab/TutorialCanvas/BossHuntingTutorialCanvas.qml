import QtQuick
import kit

// The first boss: what it is, where its rings come out, and its counter attack.
TutorialCanvas {
    TutorialStep { objectName: "Step_1"; ARTutorialCard { buttonText: "알겠어요" } }
    TutorialStep {
        objectName: "Step_2"
        // One for each place a ring may come out.
        Repeater { model: 6; TutorialHole {} }
        ARTutorialCard {}
    }
    TutorialStep {
        objectName: "Step_3"
        // One for each place a counter attack's ring comes out.
        Repeater { model: 2; TutorialHole {} }
        ARTutorialCard { buttonText: "막아 내기" }
    }
}
