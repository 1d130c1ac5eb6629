import QtQuick
import kit3d
import "../../ui/prefab/older"

// The token finder's Pibbo: the main screen's figure, played by the game's own states (character/pibbo/findtoken).
Group3D {
    UIMainPibboFigure { objectName: "Model"; scale: Qt.vector3d(0.65, 0.65, 0.65) }
}
