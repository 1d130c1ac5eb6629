import QtQuick
import kit

// After the first token game: where the found tokens are counted.
TutorialCanvas {
    skipBelowBar: true

    TutorialStep { objectName: "Step_1"; TutorialHole { id: wallet } MainTutorialCard { buttonText: "알겠어요"; explains: wallet } }
}
