import QtQuick
import QtQuick.Layouts
import kit

Page {
    script: "SampleNestedScroll"
    title: "해시태그 찾기"
    color: Theme.card

    Scroll {
        objectName: "Results"
        anchors.fill: parent
        padding: Theme.margin
        spacing: 2 * Theme.gap

        Note { Layout.fillWidth: true; icon: "swipe"; text: "태그 줄을 비스듬히 밀면 목록도 함께 움직여요." }
        Repeater {
            model: ["#산책", "#보물찾기", "#몬스터", "#쿠폰", "#한강", "#야경", "#카페"]

            ColumnLayout {
                required property string modelData
                required property int index
                Layout.fillWidth: true
                spacing: Theme.gap

                Heading { text: modelData + " 영상 " + (12 + index * 7) + "개" }
                ScrollRow {
                    objectName: "Tags_" + index
                    property string script: "UIScrollRectExtand"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 200
                    spacing: Theme.gap

                    Repeater {
                        model: 8

                        Rectangle {
                            required property int index
                            width: 150
                            height: 200
                            radius: Theme.gap
                            color: [Theme.brandTint, Theme.pointsTint, Theme.goodTint, Theme.dangerTint][index % 4]

                            Picture {
                                anchors.centerIn: parent
                                width: 104
                                height: 104
                                source: ["ui/atlas/uimonstericon/UIMonsterIcon/Mongle", "art/items/gift", "ui/atlas/uimonstericon/UIMonsterIcon/Dotori", "art/pibbo/wave"][index % 4]
                            }
                        }
                    }
                }
            }
        }
    }
}
