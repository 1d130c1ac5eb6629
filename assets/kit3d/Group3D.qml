import QtQuick
import QtQuick3D

// A 3D node that can carry components. The collider properties count when `script` names a collider, the body's when
// it names a Rigidbody; `tag` sorts objects for the code that meets them.
Node {
    property string script
    property string tag
    property string colliderLayer
    property vector3d colliderCenter
    property vector3d colliderSize
    property real colliderRadius: 0.5
    property bool colliderTrigger: false
    property real rigidbodyMass: 1
    property real rigidbodyDrag: 0
    property bool rigidbodyKinematic: false
    property bool rigidbodyGravity: true
    property bool rigidbodyContinuous: false
}
