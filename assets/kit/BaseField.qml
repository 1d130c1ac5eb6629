import QtQuick
import kit

// What the InputField widget needs of a field, whichever editor it has.
Well {
    id: field

    readonly property string widget: "InputField"
    property string placeholder
    // Standard, IntegerNumber, DecimalNumber, Digits, Alphanumeric, EmailAddress, Password or Pin.
    property string contentType: "Standard"
    property int characterLimit: 0
    property bool readOnly: false
    property bool multiLine: false
    property int size: Theme.bodySize
    // Covered in every picture taken of the screen, as a typed code must be.
    property bool secret: false

    property var editor
    property bool editing: false
    property int submits: 0  // counts presses of Enter
    readonly property bool blank: editor.length === 0 && editor.preeditText === ""
    readonly property int inputHints: {
        switch (contentType) {
        case "IntegerNumber":
        case "DecimalNumber": return Qt.ImhFormattedNumbersOnly;
        case "Digits":
        case "Pin": return Qt.ImhDigitsOnly;
        case "Alphanumeric": return Qt.ImhLatinOnly | Qt.ImhNoAutoUppercase;
        case "EmailAddress": return Qt.ImhEmailCharactersOnly;
        default: return Qt.ImhNone;
        }
    }

    function beginEditing() {
        editing = true;
        editor.forceActiveFocus();
    }

    function endEditing() {
        commit();
        editing = false;
        editor.deselect();
        editor.focus = false;
    }

    // Makes the syllable under composition part of the text, by hand if the input method does not.
    function commit() {
        if (editor.preeditText === "")
            return;
        Qt.inputMethod.commit();
        const pending = editor.preeditText;
        if (pending === "")
            return;
        const at = editor.cursorPosition;
        Qt.inputMethod.reset();
        editor.text = editor.text.slice(0, at) + pending + editor.text.slice(at);
    }

    // A negative position is the end.
    function moveCaret(position) {
        editor.cursorPosition = position < 0 ? editor.length : Math.min(position, editor.length);
    }

    function positionAt(x, y) {
        const point = field.mapToItem(editor, x, y);
        return editor.positionAt(point.x, point.y);
    }

    function placeCaret(x, y) {
        commit();
        editor.cursorPosition = positionAt(x, y);
    }

    function selectTo(x, y) {
        editor.moveCursorSelection(positionAt(x, y));
    }

    highlighted: editing
    muted: readOnly || !interactable
}
