import QtQuick
import QtQuick.Layouts
import kit

ProgressBar {
    id: gauge

    Layout.topMargin: 16
    Layout.bottomMargin: 16
    implicitHeight: 40
    color: Theme.fill
    tone: Theme.alpha(fraction >= 1 ? Theme.good : Theme.brand, 0.35)

    Caption { objectName: "Gauge_Text"; anchors.centerIn: parent; bold: true; soft: false }
}
