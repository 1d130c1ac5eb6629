import QtQuick
import QtQuick.Layouts
import kit

// Shown only while the camera or the microphone is not allowed: a button for each.
Panel {
    script: "UIMakeVideo_permissionPanel"
    blocksPointer: true
    color: Theme.alpha(Theme.black, 0.72)  // the camera picture shows dimly behind the question

    IconButton {
        objectName: "btn_prev"
        anchors { left: parent.left; top: parent.top; margins: Theme.gap }
        icon: "close"
        fill: Theme.glass
    }
    ColumnLayout {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
        spacing: Theme.gap * 2

        Pibbo { pose: "point"; size: 240; Layout.alignment: Qt.AlignHCenter }
        Title { text: "영상을 만들려면 권한이 필요해요"; centered: true; Layout.fillWidth: true }
        Card {
            Layout.fillWidth: true
            padding: 0
            spacing: 0
            ListRow { objectName: "btn_cameraPermission"; icon: "photo_camera"; text: "카메라"; detail: "영상 촬영"; divider: true }
            ListRow { objectName: "btn_microphonePermission"; icon: "mic"; text: "마이크"; detail: "소리 녹음" }
        }
    }
    PrimaryButton {
        objectName: "btn_next"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        text: "촬영 시작"
    }
}
