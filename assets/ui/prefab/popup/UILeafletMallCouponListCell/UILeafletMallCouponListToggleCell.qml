import QtQuick
import kit

// One sub-category of the list popup's strip.
Panel {
    script: "UILeafletMallToggleCell"
    width: 216
    height: 88

    Chip { objectName: "Label"; anchors.fill: parent; grouped: false }
}
