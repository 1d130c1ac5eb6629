import QtQuick
import kit

// The first hunt, step by step: find the monster, then the clock, the HP and the perfect line.
TutorialCanvas {
    TutorialStep { objectName: "Step_1"; ARTutorialCard { buttonText: "찾아보기" } }
    TutorialStep { objectName: "Step_2"; dimmed: false; ARTutorialCard { withButton: false } }
    TutorialStep { objectName: "Step_3"; dimmed: false; ARTutorialCard { withButton: false } }
    TutorialStep { objectName: "Step_4"; TutorialHole {} ARTutorialCard {} }
    TutorialStep { objectName: "Step_5"; TutorialHole {} ARTutorialCard { buttonText: "시작" } }
    TutorialStep { objectName: "Step_6"; TutorialHole {} ARTutorialCard { buttonText: "지금 터치!" } }
}
