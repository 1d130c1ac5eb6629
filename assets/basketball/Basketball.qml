import QtQuick
import kit3d

// A basketball: orange leather with its dark seams. Its body is continuous, so that a fast throw never slips through
// the rim or the board.
Group3D {
    script: "SphereCollider Rigidbody Basketball"
    colliderRadius: 1.2
    rigidbodyMass: 1.25
    rigidbodyDrag: 0.05
    rigidbodyGravity: false
    rigidbodyContinuous: true

    Sphere { size: 2.4; color: "#F2762E"; gloss: 0.35 }
    Cylinder { width: 2.44; depth: 2.44; height: 0.06; color: "#3B2314"; gloss: 0.1 }
    Cylinder { width: 2.44; depth: 2.44; height: 0.06; color: "#3B2314"; gloss: 0.1; eulerRotation.z: 90 }
    Cylinder { width: 2.44; depth: 2.44; height: 0.06; color: "#3B2314"; gloss: 0.1; eulerRotation.x: 90 }
    // A highlight where the light falls.
    Sphere { size: 0.5; x: -0.55; y: 0.6; z: 0.75; color: "#FFD2A8"; glow: 1; opacity: 0.35 }
}
