import QtQuick
import QtQuick.Layouts
import kit

// One of the home page's three game buttons.
TapArea {
    id: button

    property string art
    property color tint: Theme.brandTint

    Layout.fillWidth: true
    implicitHeight: 176
    radius: Theme.cardRadius
    color: pressed ? Qt.darker(tint, 1.05) : tint
    scale: pressed ? 0.97 : 1

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 4

        Picture {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 104
            Layout.preferredHeight: 104
            source: button.art
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: button.text
            size: Theme.secondarySize
            bold: true
            centered: true
            lines: 1
        }
    }
}
