import QtQuick
import kit3d
import "../../../ui/prefab/older"

// The mascot that comes out of a recognised product: the main screen's Pibbo, small enough to stand on the package,
// played by character/pibbo/recognition (it says hello, then stands idle).
Group3D {
    // Turned to face whoever looks at the package.
    UIMainPibboFigure { objectName: "Model"; scale: Qt.vector3d(0.22, 0.22, 0.22); eulerRotation.y: 180 }
}
