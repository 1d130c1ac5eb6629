import QtQuick
import kit

Panel {
    script: "MainScenePageBase"
    anchors.fill: parent
}
