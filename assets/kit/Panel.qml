import QtQuick
import kit

// A plain rectangle, clear unless given a colour, that can carry scripts and stop the pointer.
Rectangle {
    property string script
    property bool blocksPointer: false
    property bool dark: Theme.isDark(parent)

    color: Theme.clear
}
