import QtQuick
import QtQuick.Layouts
import kit

// Pibbo's word in an AR tutorial step, at the bottom of the screen, with the step's button when it has one.
Rectangle {
    id: card

    property bool withButton: true
    property string buttonText: "다음"
    property string text  // what the step says, unless the code sets it

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
    // At least as tall as the hunt's search tip, which stands in the same place and would show above it.
    height: Math.max(180, column.implicitHeight + 2 * Theme.gap)
    radius: Theme.cardRadius
    color: Theme.card

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
        spacing: Theme.gap
        RowLayout {
            spacing: Theme.gap
            Pibbo { pose: "point"; size: 120 }
            Label { objectName: "Step_Text"; Layout.fillWidth: true; bold: true; text: card.text }
        }
        PrimaryButton { objectName: "Next_Btn"; Layout.fillWidth: true; visible: card.withButton; text: card.buttonText }
    }
}
