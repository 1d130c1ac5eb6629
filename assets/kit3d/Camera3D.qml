// Looks along the template's -z. A WorldView shows what it sees.
Group3D {
    readonly property string widget: "Camera"
    property real fieldOfView: 60  // vertical
    property real nearClip: 0.3
    property real farClip: 1000
}
