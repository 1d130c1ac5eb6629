import QtQuick
import kit

// The video maker: the camera picture behind four full-screen panels that slide, and three popups over them. Each
// panel and popup is a template of its own beside this one.
Group {
    // Opened by the maker's LaunchPanel.
    visible: false

    Canvas {
        objectName: "Canvas"
        script: "UIMakeVideo"
        property bool dark: true

        Rectangle { anchors.fill: parent; color: Theme.black }
        Item { objectName: "ffmpeg"; property string script: "FFmpegCommandWrapper" }
        MakerCameraPicture { objectName: "arCameraCTL"; anchors.fill: parent }

        MakerPermissionPanel { objectName: "panel_permission"; anchors.fill: parent }
        MakerRecordPanel { objectName: "panel_recordVideo"; anchors.fill: parent }
        MakerPreviewPanel { objectName: "panel_viewRecordVideo"; anchors.fill: parent }
        MakerUploadPanel { objectName: "panel_uploadVideo"; anchors.fill: parent }

        MakerSoundPopup { objectName: "popup_selectSnd"; anchors.fill: parent }
        MakerImportPopup { objectName: "popup_importMedia"; anchors.fill: parent }
        MakerVolumePopup { objectName: "popup_volumeControl"; anchors.fill: parent }
    }
}
