import QtQuick
import QtQuick.Layouts
import kit

// The screen below stays usable while this shows.
Popup {
    id: warning

    script: "UIWarningPopUp"
    immediateDestroy: false
    visibleCommonBG: false
    blocksPointer: false
    dark: true

    Panel {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        anchors.bottomMargin: 176 + 24 * warning.entrance
        height: row.implicitHeight + 56
        radius: Theme.cardRadius
        color: Theme.alpha(Theme.ink, 0.94)
        opacity: warning.entrance

        RowLayout {
            id: row

            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
            spacing: Theme.gap

            Icon { name: "error"; color: Theme.points }
            Label { objectName: "Msg_Text"; Layout.fillWidth: true; size: Theme.secondarySize; lines: 4 }
        }
    }
}
