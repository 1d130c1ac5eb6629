import QtQml

// An object that draws nothing: the root of a scene, a manager, or a holder of canvases and 3D nodes.
QtObject {
    property string script
    property bool visible: true
    default property list<QtObject> members
}
