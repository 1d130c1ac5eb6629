import QtQuick
import QtQuick.Layouts

// One step of a wizard: what it asks, its fields in a scrolling column, and its buttons below.
Panel {
    id: step

    default property alias content: column.data
    property alias footer: footerColumn.data
    property alias question: question.text
    // Shows "2 of 4" as a bar when `steps` is set.
    property int number
    property int steps

    Scroll {
        anchors { top: parent.top; left: parent.left; right: parent.right; bottom: footerColumn.top; bottomMargin: Theme.gap }
        objectName: "Step_Scroll"
        padding: Theme.margin
        spacing: 32

        RowLayout {
            visible: step.steps > 0
            spacing: 8
            Repeater {
                model: step.steps
                Rectangle {
                    required property int index
                    Layout.fillWidth: true
                    implicitHeight: 8
                    radius: 4
                    color: index < step.number ? Theme.brand : Theme.line
                }
            }
        }
        Label { id: question; size: Theme.figureSize; bold: true }
        ColumnLayout { id: column; spacing: Theme.gap }
    }
    ColumnLayout {
        id: footerColumn
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        spacing: Theme.gap
    }
}
