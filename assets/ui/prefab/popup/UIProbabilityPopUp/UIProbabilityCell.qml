import QtQuick
import QtQuick.Layouts
import kit

// One prize line and its chance.
Item {
    property string script: "UIProbabilityCell"

    width: 544
    height: 96

    RowLayout {
        anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
        spacing: Theme.gap
        Label { objectName: "Name_Text"; Layout.fillWidth: true; lines: 1 }
        Badge { objectName: "Probability_Text"; tone: Theme.brand }
    }
    Divider { anchors.bottom: parent.bottom; width: parent.width }
}
