import QtQuick

// A soft shadow below its parent, which should be opaque and at least 80 units each way.
BorderImage {
    anchors { fill: parent; leftMargin: -26; rightMargin: -26; topMargin: -18; bottomMargin: -34 }
    z: -1
    source: Qt.resolvedUrl("shadow.svg")  // from the kit, wherever the shadow is used
    border { left: 64; right: 64; top: 64; bottom: 64 }
}
