import QtQuick
import kit
import kit3d

// The page's title. Its animator plays the intro while "AniState" is 1 and says "CompleteIntroAni" at its end; when
// the page then sets "State" to 2 the logo nods once.
FlatAnimator {
    id: title
    property string script: "UIMainTitle AnimationEventListener"

    anchors.centerIn: parent
    width: 560
    height: 360
    controller: ({
        states: [{ name: "Intro" }, { name: "Rest" }, { name: "Settled" }],
        transitions: [
            { from: "Rest", to: "Intro", when: { AniState: 1 } },
            { from: "Settled", to: "Intro", when: { AniState: 1 } },
            { from: "Intro", to: "Settled", when: { AniState: 0, State: 2 } },
            { from: "Intro", to: "Rest", when: { AniState: 0 } },
            { from: "Rest", to: "Settled", when: { State: 2 } }
        ]
    })

    Picture {
        id: logo
        anchors.centerIn: parent
        width: 400
        height: 160
        source: "art/brand/logo_white"
    }

    Clip {
        name: "Intro"; duration: 1.2
        events: [{ time: 1.2, name: "OnTriggerAnimationEvent", text: "CompleteIntroAni" }]
        Track { target: logo; property: "opacity"; keys: [[0, 0], [0.4, 1]] }
        Track { target: logo; property: "scale"; keys: [[0, 0.6], [0.55, 1.06, Easing.OutBack], [0.8, 1]] }
    }
    Clip {
        name: "Settled"; duration: 0.6
        Track { target: logo; property: "scale"; keys: [[0, 1], [0.25, 1.05, Easing.OutQuad], [0.6, 1, Easing.InOutQuad]] }
    }
}
