import QtQuick
import QtQuick.Layouts
import kit

// One line of a movement's detail: what it is, and its value, which may be long.
ColumnLayout {
    property string label

    Layout.fillWidth: true
    spacing: 2

    SubLabel { text: parent.label }
    Label { objectName: "Value_Text"; Layout.fillWidth: true; wrapMode: Text.WrapAnywhere; lines: 2 }
}
