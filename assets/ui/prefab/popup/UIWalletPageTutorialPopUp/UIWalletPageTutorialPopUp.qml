import QtQuick
import kit

// The wallet page's pictures, one a tap; the whole screen is the button.
Popup {
    script: "UIWalletPageTutorialPopUp"

    TapArea {
        objectName: "Next_Btn"
        anchors.fill: parent
        color: Theme.clear

        Picture {
            objectName: "Tutorial_Img"
            anchors.centerIn: parent
            width: 656
            height: 720
            fit: "contain"
            source: "art/pibbo/point"
        }
    }
}
