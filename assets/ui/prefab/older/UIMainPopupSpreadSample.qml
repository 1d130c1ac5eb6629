import QtQuick
import QtQuick.Layouts
import kit

MainPopupFrame {
    script: "UIMainPopupSpreadSample"
    title: "스프레드 미리 보기"

    Scroll {
        objectName: "scroll_spread"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 880
        spacing: Theme.gap

        Repeater {
            model: [["happy", "오늘 산책 코스 공유해요"], ["search", "시청 광장 몬스터 찾기"], ["wave", "친구랑 같이 걸어요"], ["point", "이 골목 추천!"]]
            delegate: RowLayout {
                required property var modelData
                Layout.fillWidth: true
                spacing: Theme.gap
                Panel {
                    Layout.preferredWidth: 176
                    Layout.preferredHeight: 232
                    radius: Theme.cardRadius
                    color: Theme.brandTint
                    Pibbo { anchors.centerIn: parent; pose: modelData[0]; size: 152 }
                    Icon { anchors { right: parent.right; bottom: parent.bottom; margins: 12 } name: "play_circle"; color: Theme.brand }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Heading { Layout.fillWidth: true; text: modelData[1]; lines: 2 }
                    Caption { text: "피보와 친구들" }
                }
            }
        }
    }
}
