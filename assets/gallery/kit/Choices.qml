import QtQuick
import QtQuick.Layouts
import kit

KitPage {
    title: "선택"

    Tabs {
        objectName: "Kinds"

        Tab { text: "전체"; isOn: true }
        Tab { text: "적립" }
        Tab { text: "사용" }
    }
    Tabs {
        objectName: "Periods"
        segmented: true

        Tab { text: "일간" }
        Tab { text: "주간"; isOn: true }
        Tab { text: "월간" }
    }
    ChipGroup {
        objectName: "Shops"

        Chip { objectName: "Cafe"; text: "카페"; isOn: true }
        Chip { objectName: "Store"; text: "편의점" }
        Chip { objectName: "Chicken"; text: "치킨" }
        Chip { objectName: "Cinema"; text: "영화" }
    }
    Card {
        spacing: 0

        Switch { objectName: "Push"; text: "알림 받기"; isOn: true }
        Switch { objectName: "Music"; text: "배경 음악" }
        Slider { objectName: "Volume"; value: 0.65 }
    }
    Card {
        spacing: 0

        CheckBox { objectName: "Terms"; text: "서비스 이용약관 동의 (필수)"; isOn: true }
        CheckBox { objectName: "Offers"; text: "혜택 소식 받기 (선택)" }
        Divider { Layout.topMargin: 8; Layout.bottomMargin: 8 }
        RadioGroup {
            objectName: "Audience"

            Radio { objectName: "Everyone"; text: "전체 공개"; isOn: true }
            Radio { objectName: "Friends"; text: "친구만" }
            Radio { objectName: "Nobody"; text: "나만 보기"; interactable: false }
        }
    }
}
