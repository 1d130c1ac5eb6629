import QtQuick
import QtQuick.Layouts
import kit

// One movement of a token; a tap shows its detail.
TapArea {
    script: "UIWalletHistoryCell"
    height: 128
    radius: Theme.cardRadius
    color: pressed ? Theme.fill : Theme.card

    RowLayout {
        anchors { fill: parent; leftMargin: 24; rightMargin: 28 }
        spacing: Theme.gap

        Picture { objectName: "Icon_Img"; Layout.preferredWidth: 72; Layout.preferredHeight: 72 }
        Caption { objectName: "Day_Text"; Layout.fillWidth: true; lines: 1 }
        Heading { objectName: "Count_Text"; lines: 1 }
        Icon { name: "chevron_right"; color: Theme.faintInk }
    }
}
