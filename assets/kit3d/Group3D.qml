import QtQuick
import QtQuick3D

// A 3D node that can carry components. The collider properties count when `script` names a collider.
Node {
    property string script
    property string colliderLayer
    property vector3d colliderCenter
    property vector3d colliderSize
    property real colliderRadius: 0.5
}
