import QtQuick
import QtQuick.Layouts
import kit

// A page of samples in a column.
Page {
    default property alias samples: column.data

    ColumnLayout {
        id: column

        anchors { left: parent.left; right: parent.right; margins: Theme.margin }
        spacing: Theme.gap
    }
}
