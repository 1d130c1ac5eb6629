import QtQuick
import QtQuick.Layouts
import kit

// The next daily monster and how far the mileage is from it; the dot says a reached one waits to be fought.
Card {
    script: "UIMileageMonsterComponent"
    Layout.fillWidth: false
    padding: 16

    RowLayout {
        spacing: 12
        Item {
            Layout.preferredWidth: 72
            Layout.preferredHeight: 72
            Picture { objectName: "MonsterIcon_Img"; anchors.fill: parent }
            RedDot { objectName: "RedDot_Img"; anchors { right: parent.right; top: parent.top } }
        }
        ColumnLayout {
            spacing: 0
            Caption { text: "확정 출현 몬스터"; soft: true }
            Heading { objectName: "Gauge_Text"; color: Theme.brand }
        }
    }
}
