import QtQuick
import QtQuick.Layouts
import kit

// One line of text to fill in. Its children stand at its right end: a unit, a timer, a small button.
BaseField {
    id: field

    default property alias trailing: trailingRow.data
    property alias text: input.text
    property alias horizontalAlignment: input.horizontalAlignment
    property string icon

    editor: input

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        x: 24
        visible: field.icon !== ""
        name: field.icon
        size: 40
        color: field.editing ? field.accent : field.hintInk
    }
    Label {
        anchors.fill: input
        visible: field.blank
        text: field.placeholder
        size: field.size
        color: field.hintInk
        horizontalAlignment: input.horizontalAlignment
        lines: 1
    }
    TextInput {
        id: input

        anchors { left: parent.left; leftMargin: field.icon ? 76 : 28; right: trailingRow.left; rightMargin: 8 }
        height: parent.height - 2
        autoScroll: field.editing
        clip: contentWidth > width
        verticalAlignment: TextInput.AlignVCenter
        color: field.ink
        selectionColor: Theme.alpha(field.accent, 0.25)
        selectedTextColor: color
        font.family: Theme.fontFamily
        font.pixelSize: field.size
        readOnly: field.readOnly
        echoMode: field.contentType === "Password" || field.contentType === "Pin" ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        inputMethodHints: field.inputHints
        cursorDelegate: Caret { visible: field.editing }
        onAccepted: field.submits++
    }
    RowLayout {
        id: trailingRow

        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        spacing: 8
    }
}
