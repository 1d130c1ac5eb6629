import QtQuick
import QtQuick.Layouts
import kit

// The celebration of a new VIP grade. It lets the pointer through, and shows above the popups.
Popup {
    id: effect

    property int grade: 1

    // Above the popups: a grade-up from a purchase plays just as the purchase's notice opens, which would cover it.
    sortingOrder: 900
    blocksPointer: false
    dark: true

    Panel { anchors.fill: parent; color: Theme.alpha(Theme.darkPage, 0.9 * effect.entrance) }
    Picture {
        x: (parent.width - width) / 2
        y: stack.y + 160 - height / 2
        width: 560
        height: 560
        source: "art/particles/rays"
        tint: Theme.points
        opacity: 0.3

        NumberAnimation on rotation { from: 0; to: 90; duration: 5000 }
    }
    Repeater {
        model: 14

        Picture {
            id: star

            required property int index
            property real reach: 0
            readonly property real angle: index * 2 * Math.PI / 14

            x: (effect.width - width) / 2 + reach * Math.cos(angle)
            y: stack.y + 160 - height / 2 + 0.75 * reach * Math.sin(angle) - reach / 5
            width: 32 + 12 * (index % 3)
            height: width
            rotation: reach
            source: index % 2 ? "art/particles/star" : "art/particles/spark"
            tint: [Theme.points, Theme.white, Theme.brandLight][index % 3]

            NumberAnimation on reach { to: 240 + 70 * (star.index % 2); duration: 1200; easing.type: Easing.OutQuint }
        }
    }
    ColumnLayout {
        id: stack
        anchors.centerIn: parent
        width: 592
        spacing: Theme.gap

        Picture {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 320
            Layout.preferredHeight: 320
            // There are thirteen badges.
            source: "ui/atlas_new/uilevelnstakingicon/UILevelNStakingIcon/level_" + Math.min(effect.grade, 13)

            NumberAnimation on scale { from: 0; to: 1; duration: 600; easing.type: Easing.OutBack }
        }
        Title { Layout.topMargin: 120; text: "VIP 등급이 올랐어요!"; centered: true }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 0

            Figure { text: "Lv."; size: Theme.heroSize; color: Theme.points }
            Figure { objectName: "Text_Dummy"; size: Theme.heroSize; color: Theme.points }
        }
        Label { objectName: "Quad"; centered: true }
    }
}
