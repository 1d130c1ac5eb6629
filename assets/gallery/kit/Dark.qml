import QtQuick
import QtQuick.Layouts
import kit

KitPage {
    title: "영상 올리기"
    dark: true
    backIcon: "close"
    actions: TextButton { objectName: "Draft_Btn"; text: "임시 저장" }
    footer: RowLayout {
        spacing: Theme.gap

        SecondaryButton { objectName: "Again_Btn"; text: "다시 찍기" }
        PrimaryButton { objectName: "Upload_Btn"; text: "올리기" }
    }

    Tabs {
        objectName: "Lengths"
        segmented: true

        Tab { text: "15초"; isOn: true }
        Tab { text: "60초" }
    }
    MultiLineField { objectName: "Story_Input"; text: "시청 앞에서 도깨비를 만났어요!"; characterLimit: 100 }
    ChipGroup {
        objectName: "Tags"

        Chip { objectName: "Walk"; text: "#산책"; isOn: true }
        Chip { objectName: "Boss"; text: "#보스전" }
        Chip { objectName: "Food"; text: "#동네맛집" }
    }
    Card {
        padding: 0

        ListRow { objectName: "Music_Row"; icon: "music_note"; text: "음악"; value: "봄날의 산책" }
    }
    Card {
        spacing: 0

        Switch { objectName: "Comments"; text: "댓글 허용"; isOn: true }
        CheckBox { objectName: "Keep"; text: "기기에도 저장" }
        Slider { objectName: "Volume"; value: 0.4 }
    }
    Note { text: "올린 영상은 검토한 뒤에 공개돼요." }
}
