import QtQuick
import kit
import kit3d as K3
import "../UIRandomBoxOpenPopUp"

// The draw of a raffled coupon: the box bursts with confetti and the coupon's logo on a win, and falls flat on a loss.
Popup {
    script: "UIEntryCouponResultPopUp"
    dark: true
    animated: false

    PresentBoxStage {
        id: stage
        successTitle: "당첨을 축하합니다!"
        itemText: "당첨된 쿠폰은 쿠폰함에서 볼 수 있어요."
        failTitle: "아쉽게도 당첨되지 않았어요"
        failDetail: "응모한 포인트는 돌려드리지 않아요."
    }

    Picture {
        id: lose
        objectName: "Result_Lose"
        width: 360
        height: 360
        x: (parent.width - width) / 2
        y: 420
        source: "art/items/random_box_used"
    }

    K3.Director {
        objectName: "OpenTimeline"
        duration: 1.6

        K3.Clip { name: "Audio Track"; duration: 1.6 }
        K3.Clip {
            name: "Burst"
            duration: 1.6
            K3.Track { target: stage.box; property: "scale"; keys: [[0, 1], [0.15, 0.9], [0.3, 1.3], [0.45, 0, Easing.InBack]] }
        }
        K3.Clip {
            name: "OpenSuccessEffect"
            duration: 1.6
            events: [{ time: 0.3, name: "show", text: "PresentBox_effect" }, { time: 0.45, name: "show", text: "PresentIconEffect" }]
            K3.Track { target: stage.burst; property: "scale"; keys: [[0.3, 0.2], [0.9, 1.3, Easing.OutCubic]] }
            K3.Track { target: stage.burst; property: "opacity"; keys: [[0.3, 1], [1.0, 0.9], [1.6, 0.35]] }
            K3.Track { target: stage.burst; property: "rotation"; keys: [[0.3, 0], [1.6, 90]] }
            K3.Track { target: stage.prize; property: "scale"; keys: [[0.45, 0], [0.9, 1.15, Easing.OutBack], [1.1, 1]] }
            K3.Track { target: stage.prize; property: "y"; keys: [[0.45, 520], [1.1, 380, Easing.OutCubic]] }
        }
        K3.Clip {
            name: "OpenFailEffect"
            duration: 1.6
            events: [{ time: 0.4, name: "show", text: "Result_Lose" }]
            K3.Track { target: lose; property: "scale"; keys: [[0.4, 0.6], [0.7, 1.05, Easing.OutBack], [0.9, 1]] }
            K3.Track { target: lose; property: "rotation"; keys: [[0.4, -8], [0.7, 6], [0.9, 0]] }
        }
    }
}
