import QtQuick
import kit
import "../../ui/prefab/videomaker/debug"

// The video maker: the camera picture behind four full-screen panels that slide, and three popups over them. Each
// panel and popup is a template of its own beside this one.
Group {
    // Opened by the maker's LaunchPanel.
    visible: false

    Canvas {
        objectName: "Canvas"
        script: "UIMakeVideo"
        property bool dark: true

        // Nothing under the maker, the map included, hears a touch while it is open.
        Panel { anchors.fill: parent; color: Theme.black; blocksPointer: true }
        MakeVideoCamera { objectName: "arCameraCTL"; anchors.fill: parent }
        MakeVideoDuet { objectName: "duetRecord"; anchors.fill: parent }
        // The maker's FFmpeg jobs, one after the other, with their progress shown.
        Item { objectName: "FFmpegCommandWrapper"; property string script: "FFmpegCommandWrapper" }

        MakerPermissionPanel { objectName: "panel_permission"; anchors.fill: parent }
        MakerRecordPanel { objectName: "panel_recordVideo"; anchors.fill: parent }
        MakerPreviewPanel { objectName: "panel_viewRecordVideo"; anchors.fill: parent }
        MakerUploadPanel { objectName: "panel_uploadVideo"; anchors.fill: parent }

        MakerSoundPopup { objectName: "popup_selectSnd"; anchors.fill: parent }
        MakerImportPopup { objectName: "popup_importMedia"; anchors.fill: parent }
        MakerVolumePopup { objectName: "popup_volumeControl"; anchors.fill: parent }

        // The developer's panel, which removes itself outside the developer setting.
        UIMakeVideo_debugPanel { objectName: "debugPanel" }
    }
}
