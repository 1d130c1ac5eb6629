import QtQuick
import QtQuick.Layouts
import kit

// A remark or a warning in a tinted box.
SubLabel {
    id: note

    property string icon: "info"
    property color tone: dark ? Theme.darkSoftInk : Theme.softInk

    Layout.fillWidth: true
    padding: 24
    leftPadding: icon ? 72 : 24
    color: dark ? tone : Qt.darker(tone, 1.25)

    Rectangle {
        anchors.fill: parent
        z: -1
        radius: Theme.buttonRadius
        color: Theme.alpha(note.tone, 0.1)
    }
    Icon {
        x: 24
        y: 27
        name: note.icon
        size: 34
        color: note.tone
    }
}
