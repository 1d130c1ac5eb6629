import QtQuick
import QtQuick.Layouts
import kit

// One summoned monster of the belt: its place in line, its name and its reward.
Card {
    script: "UIBeltListCell"
    padding: 20

    RowLayout {
        spacing: Theme.gap
        Item {
            Layout.preferredWidth: 64
            Layout.preferredHeight: 48
            Rectangle { anchors.fill: parent; radius: 24; color: Theme.brandTint }
            Label { objectName: "Order_Text"; anchors.centerIn: parent; bold: true; color: Theme.brand }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Label { objectName: "MonsterName_Text"; Layout.fillWidth: true; bold: true; lines: 1 }
        }
        Label { objectName: "MonsterLP_Text"; bold: true; color: Theme.pointsDeep }
    }
}
