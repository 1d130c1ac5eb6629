import QtQuick
import QtQuick.Layouts
import kit

// The mascot.
Picture {
    // idle, wave, happy, sad, think, sleep, point, search or face
    property string pose: "idle"
    property int size: 280

    Layout.alignment: Qt.AlignCenter
    Layout.preferredWidth: size
    Layout.preferredHeight: size
    width: size
    height: size
    source: "art/pibbo/" + pose
}
