import QtQuick
import QtQuick.Layouts
import kit

// The AR scenes' message popup: it fills the canvas it is put on, dims the camera and holds the message over a row of
// buttons that the code copies from the hidden one.
Panel {
    script: "UIArGamePopup"
    anchors.fill: parent
    color: Theme.scrim
    blocksPointer: true

    Card {
        anchors.centerIn: parent
        width: 624
        padding: 40
        spacing: 32

        Label { objectName: "Massage_Text"; Layout.fillWidth: true; centered: true; lines: 8 }
        RowLayout {
            objectName: "Button_Parent"
            Layout.fillWidth: true
            spacing: Theme.gap
            PrimaryButton { objectName: "Button_Template" }
        }
    }
}
