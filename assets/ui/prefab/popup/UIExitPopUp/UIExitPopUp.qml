import QtQuick
import QtQuick.Layouts
import kit

// Stands while the exit advert shows; the app ends as it closes.
Popup {
    script: "UIExitPopUp"

    Card {
        anchors.centerIn: parent
        width: 480
        spacing: 24

        Picture { source: "art/pibbo/wave"; Layout.preferredWidth: 200; Layout.preferredHeight: 200; Layout.alignment: Qt.AlignHCenter }
        Label { text: "다음에 또 만나요!"; centered: true; bold: true }
    }
}
