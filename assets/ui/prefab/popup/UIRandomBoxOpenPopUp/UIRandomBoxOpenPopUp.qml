import QtQuick
import kit
import kit3d as K3

// The day's random box: it falls, breathes until the prize is known, and bursts open to show it.
Popup {
    script: "UIRandomBoxOpenPopUp"
    dark: true
    animated: false

    PresentBoxStage { id: stage }

    K3.Director {
        objectName: "OpenTimeline"
        duration: 1.6

        K3.Clip {
            name: "Audio Track"
            duration: 1.6
            events: [{ time: 0.05, name: "Sounds/RandomBox/randombox_raser" }]
        }
        K3.Clip {
            name: "Burst"
            duration: 1.6
            events: [{ time: 0.3, name: "show", text: "PresentBox_effect" }, { time: 0.45, name: "show", text: "PresentIconEffect" }]
            K3.Track { target: stage.box; property: "scale"; keys: [[0, 1], [0.15, 0.9], [0.3, 1.3], [0.45, 0, Easing.InBack]] }
            K3.Track { target: stage.burst; property: "scale"; keys: [[0.3, 0.2], [0.9, 1.3, Easing.OutCubic]] }
            K3.Track { target: stage.burst; property: "opacity"; keys: [[0.3, 1], [1.0, 0.9], [1.6, 0.35]] }
            K3.Track { target: stage.burst; property: "rotation"; keys: [[0.3, 0], [1.6, 90]] }
            K3.Track { target: stage.prize; property: "scale"; keys: [[0.45, 0], [0.9, 1.15, Easing.OutBack], [1.1, 1]] }
            K3.Track { target: stage.prize; property: "y"; keys: [[0.45, 520], [1.1, 380, Easing.OutCubic]] }
        }
    }
}
