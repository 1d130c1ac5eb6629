import QtQuick
import kit

// After the first token game: where the found tokens are counted.
TutorialCanvas {
    TutorialStep { objectName: "Step_1"; TutorialHole {} MainTutorialCard { buttonText: "알겠어요" } }
}
