import QtQuick
import QtQuick.Layouts
import kit

// A hairline.
Panel {
    Layout.fillWidth: true
    implicitHeight: 2
    color: dark ? Theme.darkLine : Theme.line
}
