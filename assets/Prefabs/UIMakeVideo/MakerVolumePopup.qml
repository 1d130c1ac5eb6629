import QtQuick
import QtQuick.Layouts
import kit

// The video's own sound and the background sound, each from silent to full; a slider is greyed while there is
// nothing for it to turn.
Item {
    property string script: "UIMakeVideo_popupVolumeControl"
    property real f_bgAlpha: 0.15
    property bool blocksPointer: true
    property bool dark: true

    // Opaque: the popup dims by its opacity alone, f_bgAlpha when fully open.
    Rectangle { objectName: "bg"; anchors.fill: parent; color: Theme.darkPage }
    Card {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        color: Theme.darkCard
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            Title { text: "볼륨"; Layout.fillWidth: true; lines: 1 }
            IconButton { objectName: "btn_exit"; icon: "close" }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            Icon { name: "mic"; color: Theme.darkSoftInk }
            Label { text: "원본 사운드"; lines: 1; Layout.preferredWidth: 200 }
            Slider { objectName: "slider_originalSnd"; minValue: 0; maxValue: 1; value: 1; Layout.fillWidth: true }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            Icon { name: "music_note"; color: Theme.darkSoftInk }
            Label { text: "배경 사운드"; lines: 1; Layout.preferredWidth: 200 }
            Slider { objectName: "slider_sndTrack"; minValue: 0; maxValue: 1; value: 1; Layout.fillWidth: true }
        }
        PrimaryButton { objectName: "btn_nextPage"; text: "다음"; Layout.fillWidth: true; Layout.topMargin: Theme.gap }
    }
}
