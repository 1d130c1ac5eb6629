import QtQuick
import QtQuick.Layouts
import kit

// One summoned monster of the belt: its place in line, its name and its reward.
Card {
    script: "UIBeltListCell"
    padding: 20

    RowLayout {
        spacing: Theme.gap
        Badge { objectName: "Order_Text"; Layout.preferredWidth: 72 }
        Label { objectName: "MonsterName_Text"; Layout.fillWidth: true; bold: true; lines: 1 }
        Label { objectName: "MonsterLP_Text"; bold: true; color: Theme.pointsDeep }
    }
}
