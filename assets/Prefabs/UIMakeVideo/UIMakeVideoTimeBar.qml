import QtQuick
import QtQuick.Layouts
import kit

// The time bar: it fills against the clip's limit, marks where each segment began, and holds the delete and done
// buttons below it at the right.
Item {
    property string script: "UIMakeVideo_recordTimeControl"
    property bool dark: true
    implicitHeight: 24

    ProgressBar {
        objectName: "progressbar_record"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 12
        tone: Theme.danger
        Rectangle {
            objectName: "sprite_divideLinePrefabs"
            visible: false
            width: 4
            height: parent.height
            color: Theme.white
            property point pivot: Qt.point(0.5, 0.5)
        }
    }
}
