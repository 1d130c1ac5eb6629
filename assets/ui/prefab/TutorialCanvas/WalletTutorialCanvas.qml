import QtQuick
import QtQuick.Layouts
import kit

// From a new token wallet to the first token on the map.
TutorialCanvas {
    skipBelowBar: true

    TutorialStep { objectName: "Step_1"; dimmed: false; TutorialHole {} MainTutorialCard { withButton: false } }
    TutorialStep { objectName: "Step_2"; dimmed: false; TutorialHole {} MainTutorialCard { withButton: false; atTop: true } }
    TutorialStep {
        objectName: "Step_3"
        TutorialHole {}
        MainTutorialCard { Heading { objectName: "Step_Title"; Layout.fillWidth: true; color: Theme.brand } }
    }
    TutorialStep {
        objectName: "Step_4"
        TutorialHole {}
        MainTutorialCard { Heading { objectName: "Step_Title"; Layout.fillWidth: true; color: Theme.brand } }
    }
    TutorialStep { objectName: "Step_5"; dimmed: false; TutorialHole {} MainTutorialCard { withButton: false } }
    TutorialStep { objectName: "Step_6"; MainTutorialCard { atTop: true; buttonText: "토큰 찾으러 가기" } }
    TutorialStep {
        objectName: "Step_7"
        TapArea { objectName: "Pin_Btn" }
        TutorialHole {}
        MainTutorialCard { withButton: false }
    }
    TutorialStep { objectName: "Step_8" }
    Item { objectName: "TutorialTokenPinDummy" }
}
