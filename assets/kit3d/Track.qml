import QtQuick
import QtQuick.Timeline

// Moves one `property` of a `target`. A key is [seconds, value] or [seconds, value, the easing that leads to it];
// a vector is written [x, y, z].
KeyframeGroup {
    id: root

    property var keys: []
    property int easing: Easing.InOutSine
    readonly property Component keyframe: Keyframe {}

    Component.onCompleted: {
        for (const [seconds, value, curve] of keys) {
            keyframes.push(keyframe.createObject(root, {
                "frame": seconds,
                "value": Array.isArray(value) ? Qt.vector3d(value[0], value[1], value[2]) : value,
                "easing.type": curve ?? easing
            }));
        }
    }
}
