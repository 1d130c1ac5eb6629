import QtQuick
import kit

// One tile of a row of a grid, in a Row: a column wide whether its neighbours show or not, so that a last row that is
// not full keeps its tiles at their width, from the start.
TapArea {
    property int columns: 4

    width: (parent.width - parent.spacing * (columns - 1)) / columns
    height: parent.height
}
