import QtQuick
import kit

// A label that UITextGradient colours down its lines as well as along them. Its colour is given as `ink`.
Label {
    // The gradient's colours, top to bottom; while there are any, the letters are drawn in them alone.
    property var gradientBands: []

    color: gradientBands.length > 0 ? "transparent" : ink

    GradientBands { colors: gradientBands }
}
