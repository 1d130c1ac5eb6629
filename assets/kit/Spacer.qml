import QtQuick
import QtQuick.Layouts

// Takes the room left over in a RowLayout or a ColumnLayout.
Item {
    Layout.fillWidth: parent instanceof RowLayout
    Layout.fillHeight: parent instanceof ColumnLayout
}
