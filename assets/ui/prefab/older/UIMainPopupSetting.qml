import QtQuick
import QtQuick.Layouts
import kit

MainPopupFrame {
    script: "UIMainPopupSnd"
    title: "소리 설정"

    component VolumeRow: ColumnLayout {
        property alias icon: glyph.name
        property alias label: name.text
        property alias sliderName: slider.objectName

        spacing: 8
        RowLayout {
            spacing: Theme.gap
            Icon { id: glyph; color: Theme.brand }
            Heading { id: name; Layout.fillWidth: true }
        }
        Slider { id: slider; Layout.fillWidth: true; minValue: 0; maxValue: 1; value: 1 }
    }

    VolumeRow { icon: "music_note"; label: "배경 음악"; sliderName: "slider_bgSnd" }
    VolumeRow { icon: "volume_up"; label: "효과음"; sliderName: "slider_snd" }
    RowLayout {
        Layout.topMargin: Theme.gap
        spacing: Theme.gap
        SecondaryButton { objectName: "btn_cancel"; text: "취소"; neutral: true; Layout.fillWidth: true }
        PrimaryButton { objectName: "btn_save"; text: "저장"; Layout.fillWidth: true }
    }
}
