import QtQuick
import QtQuick.Layouts
import kit

// One of the shop's two toggles, with a mark for either state; the page shows the mark of the state it is in.
ToggleArea {
    id: toggle

    property string onName
    property string offName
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
            SubLabel { objectName: toggle.onName; text: toggle.onText; bold: true; lines: 1 }
            SubLabel { objectName: toggle.offName; text: toggle.offText; bold: true; lines: 1; visible: false }
        }
    }
}
