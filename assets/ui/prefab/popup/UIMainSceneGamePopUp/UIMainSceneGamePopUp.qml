import QtQuick
import QtQuick.Layouts
import kit

// The collect page's games: AR basketball, the boss event and the day's random box.
Sheet {
    script: "UIMainSceneGamePopUp"
    title: "게임"
    closeName: "Close_Btn"

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        GameEntry { objectName: "BasketBall_Btn"; text: "AR 농구"; art: "art/home/basketball"; tint: Theme.pointsTint }
        GameEntry { objectName: "Boss_Btn"; text: "보스 출현"; art: "art/pins/boss"; tint: Theme.dangerTint }
        GameEntry { objectName: "RandomBox_Btn"; text: "랜덤 박스"; art: "art/home/random_box"; tint: Theme.brandTint }
    }

    component GameEntry: TapArea {
        id: entry

        property string art
        property color tint

        Layout.fillWidth: true
        implicitHeight: 200
        radius: Theme.cardRadius
        color: pressed ? Qt.darker(tint, 1.05) : tint
        scale: pressed ? 0.97 : 1

        ColumnLayout {
            anchors.centerIn: parent
            spacing: 8

            Picture { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 104; Layout.preferredHeight: 104; source: entry.art }
            Label { Layout.alignment: Qt.AlignHCenter; text: entry.text; size: Theme.secondarySize; bold: true; centered: true; lines: 1 }
        }
        RedDot { objectName: "RedDot"; x: parent.width - 40; y: 20; width: 20; height: 20; visible: false }
    }
}
