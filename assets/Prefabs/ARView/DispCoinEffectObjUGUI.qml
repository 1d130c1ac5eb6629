import QtQuick
import kit

// One coin of a reward burst; the code flies the holder and spins the picture.
Panel {
    script: "DispCoinEffect"
    width: 72
    height: 72

    Picture { objectName: "Coin_Img"; anchors.fill: parent; source: "art/coins/tmq"; visible: false }
}
