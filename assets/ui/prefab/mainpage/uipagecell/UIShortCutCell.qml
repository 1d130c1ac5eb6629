import QtQuick
import QtQuick.Layouts
import kit

// A row of two home shortcuts.
Item {
    property string script: "UIShortCutCell"
    height: 104

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        ShortCutSlot { objectName: "Slot_1" }
        ShortCutSlot { objectName: "Slot_2" }
    }
}
