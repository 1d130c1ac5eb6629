import QtQuick
import QtQuick.Layouts
import kit

Popup {
    id: overlay

    script: "LoadingSceneCTL"

    Picture { objectName: "img_curSceneCapture"; anchors.fill: parent; fit: "stretch" }
    Rectangle { objectName: "img_bg"; anchors.fill: parent; color: Theme.black }
    Card {
        anchors.centerIn: parent
        width: 520
        padding: 48
        spacing: 24
        raised: true
        scale: 0.92 + 0.08 * overlay.entrance

        Pibbo { Layout.alignment: Qt.AlignHCenter; pose: "search"; size: 200 }
        Heading { objectName: "label_loadingInfo"; visible: text !== ""; centered: true }
        ProgressBar { objectName: "img_loadPercentBar" }
    }
}
