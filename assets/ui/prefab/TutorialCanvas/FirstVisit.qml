import QtQuick
import QtQuick.Layouts
import kit

// The root of a first-visit overlay: Pibbo explains its Tips one after another, beside what each one lights.
Popup {
    id: overlay

    default property alias tips: tipHost.data
    property int current: 0
    property bool lit: false
    readonly property Tip tip: tipHost.children[current] ?? null
    readonly property string target: tip?.target ?? ""
    readonly property bool isLast: current === tipHost.children.length - 1

    script: "FirstVisitOverlay"
    sortingOrder: 10000  // SortingBand::kOverlay
    opacity: entrance

    Item { id: tipHost }
    TutorialStep {
        objectName: "Dimming"

        TutorialHole { id: hole; visible: overlay.lit }
    }
    Card {
        id: card

        readonly property real below: hole.y + hole.height + 48
        readonly property real above: hole.y - height - 48

        anchors.horizontalCenter: parent.horizontalCenter
        y: !overlay.lit ? (overlay.height - height) / 2
         : below + height < overlay.height - Theme.margin ? below
         : above > Theme.margin ? above : overlay.height - height - Theme.margin
        width: 656
        spacing: 8

        Picture {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 280
            Layout.preferredHeight: 280
            visible: !overlay.lit
            source: "art/pibbo/" + (overlay.tip?.pose ?? "idle")
        }
        RowLayout {
            spacing: 20

            Pibbo { visible: overlay.lit; pose: overlay.tip?.pose ?? "idle"; size: 136 }
            ColumnLayout {
                spacing: 8

                Title { text: overlay.tip?.title ?? ""; centered: !overlay.lit }
                SubLabel { text: overlay.tip?.text ?? ""; centered: !overlay.lit }
            }
        }
        RowLayout {
            Layout.topMargin: Theme.gap
            spacing: 8

            Repeater {
                model: tipHost.children.length

                Panel {
                    required property int index

                    // One tip has no pages to count.
                    visible: tipHost.children.length > 1
                    implicitWidth: index === overlay.current ? 36 : 12
                    implicitHeight: 12
                    radius: 6
                    color: index === overlay.current ? Theme.brand : Theme.line
                }
            }
            Spacer {}
            TextButton { objectName: "TipClose_Btn"; text: "건너뛰기"; neutral: true; opacity: overlay.isLast ? 0 : 1 }
            PrimaryButton {
                objectName: "TipNext_Btn"
                Layout.preferredWidth: 176
                text: overlay.isLast ? "알겠어요" : "다음"
                small: true
            }
        }
    }
}
