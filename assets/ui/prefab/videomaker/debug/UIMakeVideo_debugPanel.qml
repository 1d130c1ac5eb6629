import QtQuick
import QtQuick.Layouts
import kit

// The maker's developer panel. Its body opens and closes with a double tap of two fingers held far apart.
Item {
    property string script: "UIMakeVideo_debugPanel"

    anchors.fill: parent

    Item { objectName: "doubleTouchDetect"; property string script: "DoubleTouchDetect" }

    Card {
        objectName: "obj_content"
        property bool blocksPointer: true
        dark: true
        visible: false
        anchors { fill: parent; margins: Theme.margin; topMargin: 5 * Theme.gap; bottomMargin: 5 * Theme.gap }
        padding: Theme.gap
        spacing: Theme.gap

        Title { text: "개발자 패널"; dark: true }
        Scroll {
            objectName: "debugScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gap

            MultiLineField { objectName: "input_command"; placeholder: "FFmpeg 명령"; Layout.fillWidth: true }
            MultiLineField { objectName: "input_status"; placeholder: "결과"; readOnly: true; Layout.fillWidth: true }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap
                Field { objectName: "input_trimEndTime"; placeholder: "길이(초)"; contentType: "DecimalNumber"; Layout.fillWidth: true }
                Field { objectName: "input_bitrate"; placeholder: "비트레이트"; text: "2000k"; Layout.fillWidth: true }
            }
            Field { objectName: "input_videoSize"; placeholder: "영상 크기"; Layout.fillWidth: true }
            Switch { objectName: "toggle_recordAudio"; text: "마이크 녹음"; Layout.fillWidth: true }

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                rowSpacing: Theme.gap
                columnSpacing: Theme.gap

                component DebugButton: SecondaryButton { Layout.fillWidth: true; small: true; neutral: true }

                DebugButton { objectName: "btn_viewMp3URL"; text: "배경음 파일" }
                DebugButton { objectName: "btn_viewRecordVideoURL"; text: "녹화 영상 경로" }
                DebugButton { objectName: "btn_viewAlbumFileURL"; text: "앨범 영상 선택" }
                DebugButton { objectName: "btn_audioEncode"; text: "인코딩 명령 만들기" }
                DebugButton { objectName: "btn_execCommand"; text: "명령 실행" }
                DebugButton { objectName: "btn_copyChallengeEncodeInfo"; text: "마지막 명령" }
                DebugButton { objectName: "btn_viewFolderInfo"; text: "폴더 보기" }
                DebugButton { objectName: "btn_playVideo"; text: "영상 재생" }
                DebugButton { objectName: "btn_deleteAll"; text: "모두 삭제" }
                DebugButton { objectName: "btn_deleteMainVideo"; text: "메인 영상 삭제" }
                DebugButton { objectName: "btn_copyFile"; text: "앨범 영상 복사" }
                DebugButton { objectName: "btn_uploadText"; text: "명령 올리기" }
                DebugButton { objectName: "btn_downloadText"; text: "명령 받기" }
                DebugButton { objectName: "btn_extractImgShare"; text: "공유 썸네일" }
                DebugButton { objectName: "btn_trim"; text: "자르기" }
                DebugButton { objectName: "btn_udioEncodeFromMakeVideoMp4"; text: "오디오 인코딩" }
                DebugButton { objectName: "btn_flash"; text: "플래시" }
                DebugButton { objectName: "btn_extractThumbnailCam"; text: "카메라 썸네일" }
                DebugButton { objectName: "btn_extractThumbnail"; text: "썸네일" }
            }
            TapArea {
                objectName: "btn_imgLoad"
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 270
                implicitHeight: 473
                Rectangle { anchors.fill: parent; radius: Theme.buttonRadius; color: Theme.darkFill }
                Picture { objectName: "img_load"; anchors.fill: parent; fit: "contain" }
                Caption { anchors.centerIn: parent; text: "썸네일 보기"; dark: true; z: -1 }
            }
        }
    }
}
