import QtQuick
import kit

// Several lines of text to fill in. With a limit it counts them in its corner.
BaseField {
    id: field

    property alias text: edit.text
    property bool counter: characterLimit > 0

    editor: edit
    multiLine: true
    implicitHeight: 260

    Item {
        id: view

        property real scrolled: 0

        function reveal(caret) {
            const least = Math.max(0, caret.y + caret.height - height);
            scrolled = Math.max(least, Math.min(scrolled, caret.y, edit.height - height));
        }

        anchors { fill: parent; margins: 28; topMargin: 22; bottomMargin: field.counter ? 56 : 22 }
        clip: edit.height > height

        Label {
            width: parent.width
            visible: field.blank
            text: field.placeholder
            size: field.size
            color: field.hintInk
        }
        TextEdit {
            id: edit

            y: -view.scrolled
            width: parent.width
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            color: field.ink
            selectionColor: Theme.alpha(field.accent, 0.25)
            selectedTextColor: color
            font.family: Theme.fontFamily
            font.pixelSize: field.size
            readOnly: field.readOnly
            inputMethodHints: field.inputHints
            cursorDelegate: Caret { visible: field.editing }
            onCursorRectangleChanged: view.reveal(field.editing ? cursorRectangle : Qt.rect(0, 0, 0, 0))
        }
    }
    Caption {
        anchors { right: parent.right; rightMargin: 28; bottom: parent.bottom; bottomMargin: 18 }
        visible: field.counter
        // A surrogate pair is one character.
        text: edit.text.replace(/[\uDC00-\uDFFF]/g, "").length + " / " + field.characterLimit
        color: field.hintInk
    }
}
