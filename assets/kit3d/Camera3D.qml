import QtQuick
import engine

// Looks along the template's -z. A WorldView shows what it sees.
Group3D {
    id: camera

    readonly property string widget: "Camera"
    // With `fitWidth` a screen narrower than 9:16 sees as far to the sides as a 9:16 one, by a taller view.
    property bool fitWidth: false
    property real fieldOfView: fitWidth ? widened(60) : 60  // vertical
    property real nearClip: 0.3
    property real farClip: 1000

    function widened(degrees) {
        const narrowing = Math.max(1, (9 / 16) / (Stage.width / Math.max(1, Stage.height)));
        return 2 * Math.atan(Math.tan(degrees * Math.PI / 360) * narrowing) * 180 / Math.PI;
    }
}
