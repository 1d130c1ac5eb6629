import QtQuick
import QtQuick.Layouts
import kit

Page {
    id: page

    readonly property string monsters: "ui/atlas/uimonstericon/UIMonsterIcon/"

    component Sample: ColumnLayout {
        property alias picture: picture
        property alias label: caption.text

        Layout.preferredWidth: 1
        spacing: 4

        Picture { id: picture; Layout.fillWidth: true; Layout.preferredHeight: width; source: "art/items/gift" }
        Caption { id: caption; centered: true }
    }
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

        RecycleList { objectName: "Banners"; Layout.preferredHeight: 240; horizontal: true; paging: true; looping: true; spacing: Theme.gap }
        Samples {
            title: "맞춤과 모서리"

            Sample { label: "안에 맞춤"; picture.source: "art/scenes/town" }
            Sample { label: "늘이기"; picture { source: "art/scenes/town"; fit: "stretch" } }
            Sample { label: "가득 채움"; picture { source: "art/scenes/town"; fit: "cover"; radius: 24 } }
            Sample { label: "동그랗게"; picture { source: "art/scenes/town"; fit: "cover"; radius: 999 } }
        }
        Samples {
            title: "색과 일부"

            Sample { label: "흑백"; picture.grey: true }
            Sample { label: "색 입히기"; picture { source: "art/particles/star"; tint: Theme.points } }
            Sample { label: "뒤집기"; picture { source: "art/pibbo/wave"; uvOrigin: Qt.point(1, 0); uvSize: Qt.point(-1, 1) } }
            Sample { label: "텍스처"; picture { objectName: "Texture"; radius: 24 } }
        }
        Samples {
            title: "채우기"

            Sample { label: "가로"; picture { source: "art/items/heart"; fillAmount: 0.6 } }
            Sample { label: "세로"; picture { source: "art/items/heart"; fill: "vertical"; fillAmount: 0.6 } }
            Sample { label: "시계 방향"; picture { source: "art/coins/lp"; fill: "radial"; fillAmount: 0.7 } }
            Sample { label: "반대 방향"; picture { source: "art/coins/lp"; fill: "radial"; fillAmount: 0.7; fillReversed: true } }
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
