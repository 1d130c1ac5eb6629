import QtQuick
import kit

// The celebration of an event leaflet: stars and confetti that rise and fall while it is shown.
Item {
    id: celebration

    property string art: "art/particles/confetti"
    property int count: 9

    Repeater {
        model: celebration.count
        Picture {
            id: piece

            source: index % 3 === 0 ? "art/particles/star" : celebration.art
            tint: [Theme.brand, Theme.points, Theme.good, Theme.danger][index % 4]
            width: 56 + (index % 3) * 16
            height: width
            x: (celebration.width - width) * ((index * 37) % 100) / 100
            opacity: 0

            SequentialAnimation {
                running: celebration.visible
                loops: Animation.Infinite

                PauseAnimation { duration: index * 110 }
                ParallelAnimation {
                    NumberAnimation { target: piece; property: "y"; from: celebration.height; to: -piece.height; duration: 1800; easing.type: Easing.OutQuad }
                    NumberAnimation { target: piece; property: "rotation"; from: 0; to: index % 2 ? 300 : -300; duration: 1800 }
                    SequentialAnimation {
                        NumberAnimation { target: piece; property: "opacity"; from: 0; to: 1; duration: 200 }
                        PauseAnimation { duration: 1100 }
                        NumberAnimation { target: piece; property: "opacity"; to: 0; duration: 500 }
                    }
                }
            }
        }
    }
}
