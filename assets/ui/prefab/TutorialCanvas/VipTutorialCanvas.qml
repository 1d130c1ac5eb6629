import QtQuick
import kit

// What the VIP grades are and where the member's own shows.
TutorialCanvas {
    skipBelowBar: true

    TutorialStep { objectName: "Step_1"; MainTutorialCard { atTop: true } }
    TutorialStep { objectName: "Step_2"; dimmed: false; TutorialHole { id: grade } MainTutorialCard { withButton: false; explains: grade; clearOf: 264 } }
    TutorialStep { objectName: "Step_3"; MainTutorialCard { atTop: true } }
    TutorialStep { objectName: "Step_4"; MainTutorialCard { atTop: true; buttonText: "알겠어요" } }
}
