import QtQuick
import QtQuick.Layouts
import kit

// Pibbo's word in a main-page tutorial step, above or below what the step lights, with the step's button when it has
// one. Items given to it stand before the text, as a title does.
Rectangle {
    id: card

    property bool withButton: true
    property string buttonText: "다음"
    property bool atTop: false
    property string text
    // The hole that it speaks of: it then stands just below it, or just above it when the hole is low on the screen.
    property Item explains: null
    // Where the screen's own top bar ends: a card that stands below its hole stands below that too.
    property real clearOf: 0
    readonly property bool nearHole: explains !== null && explains.width > 0
    default property alias before: lead.data

    anchors { left: parent.left; right: parent.right; margins: Theme.margin }
    y: nearHole ? (explains.y + explains.height / 2 < parent.height / 2
                   ? Math.max(clearOf, explains.y + explains.height + 64) : explains.y - height - 64)
                : atTop ? 240 : parent.height - height - 420
    height: column.implicitHeight + 2 * Theme.gap
    radius: Theme.cardRadius
    color: Theme.card

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
        spacing: Theme.gap
        RowLayout {
            spacing: Theme.gap
            Pibbo { pose: "point"; size: 120 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                ColumnLayout { id: lead; Layout.fillWidth: true; spacing: 0 }
                Label { objectName: "Step_Text"; Layout.fillWidth: true; bold: true; text: card.text }
            }
        }
        PrimaryButton { objectName: "Next_Btn"; Layout.fillWidth: true; visible: card.withButton; text: card.buttonText }
    }
}
