import QtQuick
import kit

// The video-sharing screens' login page: a dark page that its panels slide across.
Canvas {
    script: "UISignUpPage"
    sortingOrder: 10

    Panel {
        anchors.fill: parent
        color: Theme.darkPage
        blocksPointer: true
        dark: true
    }
}
