import QtQuick
import kit
import kit3d

// The light behind the coupon: it bursts open, then turns slowly at rest ("StayBG"), which is when the piece won
// lights up. The engine's animator plays its clips.
FlatAnimator {
    controller: ({
        states: [{ name: "OpenBG" }, { name: "StayBG" }],
        transitions: [{ from: "OpenBG", to: "StayBG", exitTime: 1 }]
    })

    Item {
        id: rays
        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        opacity: 0

        Repeater {
            model: 12
            Rectangle {
                x: rays.width / 2 - width / 2
                y: 0
                width: 44
                height: rays.height / 2
                radius: 22
                color: index % 2 ? Theme.pointsTint : Theme.brandTint
                transformOrigin: Item.Bottom
                rotation: index * 30
            }
        }
    }
    Rectangle {
        id: glow
        anchors.centerIn: parent
        width: parent.width * 0.7
        height: width
        radius: width / 2
        color: Theme.white
        opacity: 0
    }

    Clip {
        name: "OpenBG"; duration: 1.0
        Track { target: rays; property: "scale"; keys: [[0, 0.2], [0.7, 1.08, Easing.OutBack], [1.0, 1]] }
        Track { target: rays; property: "opacity"; keys: [[0, 0], [0.4, 1]] }
        Track { target: rays; property: "rotation"; keys: [[0, -60], [1.0, 0, Easing.OutCubic]] }
        Track { target: glow; property: "opacity"; keys: [[0, 0], [0.5, 0.9], [1.0, 0.6]] }
    }
    Clip {
        name: "StayBG"; duration: 12; loop: true
        Track { target: rays; property: "rotation"; keys: [[0, 0], [12, 360]]; easing: Easing.Linear }
        Track { target: rays; property: "opacity"; keys: [[0, 1], [12, 1]] }
        Track { target: rays; property: "scale"; keys: [[0, 1], [6, 1.04], [12, 1]] }
        Track { target: glow; property: "opacity"; keys: [[0, 0.6], [6, 0.8], [12, 0.6]] }
    }
}
