import QtQuick
import QtQuick.Layouts
import kit

// One of the shop's two toggles: it names what it shows in either state.
ToggleArea {
    id: toggle

    property string onText
    property string offText
    property string icon

    grouped: false
    implicitWidth: row.implicitWidth + 48
    implicitHeight: Theme.touchSize

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 68
        radius: height / 2
        scale: toggle.pressed ? 0.96 : 1
        color: Theme.card
        border.width: 2
        border.color: Theme.line

        RowLayout {
            id: row
            anchors.centerIn: parent
            spacing: 8
            Icon { name: toggle.icon; size: 36; color: Theme.brand }
            SubLabel { text: toggle.isOn ? toggle.onText : toggle.offText; bold: true; lines: 1 }
        }
    }
}
