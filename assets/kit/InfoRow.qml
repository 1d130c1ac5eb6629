import QtQuick
import QtQuick.Layouts
import kit

// A line of a receipt: `label` at the left, and its own text, the value, at the right.
Label {
    id: row

    property string label

    Layout.fillWidth: true
    leftPadding: name.implicitWidth + Theme.margin
    horizontalAlignment: Text.AlignRight
    bold: true

    Label {
        id: name

        anchors.baseline: parent.baseline
        text: row.label
        size: Math.min(row.size, Theme.bodySize)
        soft: true
    }
}
