import QtQuick
import QtQuick.Layouts
import kit

// Stands over the app while a full-screen advert is on its way; the advert itself covers it once it has come.
Popup {
    script: "UIInterstitialADPopUp"

    Card {
        objectName: "Text"
        anchors.centerIn: parent
        width: 480
        spacing: 24

        Spinner { Layout.alignment: Qt.AlignHCenter }
        Label { text: "광고를 불러오고 있어요"; centered: true; bold: true }
    }
}
