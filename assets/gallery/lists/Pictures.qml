import QtQuick
import QtQuick.Layouts
import kit

Page {
    id: page

    readonly property string monsters: "ui/atlas/uimonstericon/UIMonsterIcon/"

    component Samples: Card {
        default property alias samples: row.data
        property alias title: heading.text

        Heading { id: heading }
        RowLayout { id: row; spacing: Theme.gap }
    }

    script: "SamplePictures"
    title: "그림과 스크롤"

    Scroll {
        objectName: "Samples"
        anchors.fill: parent
        padding: Theme.margin
        paddingStart: 0

        RecycleList { objectName: "Banners"; Layout.preferredHeight: 280; horizontal: true; paging: true; looping: true; spacing: Theme.gap }
        Samples {
            title: "맞춤과 모서리"

            PictureSample { label: "안에 맞춤"; source: "art/scenes/town" }
            PictureSample { label: "늘이기"; source: "art/scenes/town"; fit: "stretch" }
            PictureSample { label: "가득 채움"; source: "art/scenes/town"; fit: "cover"; radius: 24 }
            PictureSample { label: "동그랗게"; source: "art/scenes/town"; fit: "cover"; radius: 999 }
        }
        Samples {
            title: "색과 일부"

            PictureSample { label: "흑백"; source: "art/items/gift"; grey: true }
            PictureSample { label: "색 입히기"; source: "art/particles/star"; tint: Theme.points }
            PictureSample { label: "뒤집기"; source: "art/pibbo/wave"; uvOrigin: Qt.point(1, 0); uvSize: Qt.point(-1, 1) }
            PictureSample { label: "텍스처"; objectName: "Texture"; radius: 24 }
        }
        Samples {
            title: "채우기"

            PictureSample { label: "가로"; source: "art/items/heart"; fillAmount: 0.6 }
            PictureSample { label: "세로"; source: "art/items/heart"; fill: "vertical"; fillAmount: 0.6 }
            PictureSample { label: "시계 방향"; source: "art/coins/lp"; fill: "radial"; fillAmount: 0.7 }
            PictureSample { label: "반대 방향"; source: "art/coins/lp"; fill: "radial"; fillAmount: 0.7; fillReversed: true }
        }
        Card {
            Heading { text: "옆으로 넘기기" }
            ScrollRow {
                objectName: "Monsters"

                Repeater {
                    model: ["pibbo", "Beoseot", "Bulttong", "Byeolsa", "Dokkaebi", "Dotori", "Gureumi", "Mongle"]

                    Avatar {
                        required property string modelData

                        size: 120
                        source: page.monsters + modelData
                    }
                }
            }
        }
        Card {
            Heading { text: "가장자리를 지키며 늘이기" }
            Picture { Layout.fillWidth: true; Layout.preferredHeight: 120; source: "art/particles/ring"; slice: implicitWidth / 2 - 1; tint: Theme.brand }
        }
    }
}
