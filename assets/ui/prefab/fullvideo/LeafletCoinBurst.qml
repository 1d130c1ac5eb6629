import QtQuick
import kit

// The coins that fly up when a leaflet is earned: each rise of `bursts` sends them once.
Item {
    id: burst

    property int bursts: 0

    implicitHeight: 400

    Repeater {
        model: 7
        Picture {
            id: coin

            source: "art/coins/tp"
            width: 72
            height: 72
            x: burst.width / 2 - 36 + (index - 3) * 64
            y: burst.height - 72
            opacity: 0

            SequentialAnimation {
                id: rise

                PauseAnimation { duration: index * 45 }
                ParallelAnimation {
                    NumberAnimation { target: coin; property: "y"; from: burst.height - 72; to: 40 + (index % 3) * 70; duration: 800; easing.type: Easing.OutCubic }
                    NumberAnimation { target: coin; property: "rotation"; from: 0; to: index % 2 ? 200 : -200; duration: 800 }
                    SequentialAnimation {
                        NumberAnimation { target: coin; property: "opacity"; from: 0; to: 1; duration: 120 }
                        PauseAnimation { duration: 380 }
                        NumberAnimation { target: coin; property: "opacity"; to: 0; duration: 300 }
                    }
                }
            }
            Connections { target: burst; function onBurstsChanged() { rise.restart() } }
        }
    }
}
