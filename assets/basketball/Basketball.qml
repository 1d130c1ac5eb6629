import QtQuick
import kit3d

// A basketball: orange leather with its dark seams. Its body is continuous, so that a fast throw never slips through
// the rim or the board.
Group3D {
    script: "SphereCollider Rigidbody Basketball"
    colliderRadius: 1
    // Light enough that a swipe from the waiting ball up to where the basket is drawn carries it to the basket.
    rigidbodyMass: 0.55
    rigidbodyDrag: 0.05
    rigidbodyGravity: false
    rigidbodyContinuous: true
    property string clipThrow: "sounds/basketball/Throw"
    property string clipShot: "sounds/basketball/Shot"
    property string clipBounce: "sounds/basketball/Bounce"

    Sphere { size: 2; color: "#F2762E"; gloss: 0.35 }
    Cylinder { width: 2.04; depth: 2.04; height: 0.06; color: "#3B2314"; gloss: 0.1 }
    Cylinder { width: 2.04; depth: 2.04; height: 0.06; color: "#3B2314"; gloss: 0.1; eulerRotation.z: 90 }
    Cylinder { width: 2.04; depth: 2.04; height: 0.06; color: "#3B2314"; gloss: 0.1; eulerRotation.x: 90 }
    // A highlight where the light falls.
    Sphere { size: 0.42; x: -0.45; y: 0.5; z: 0.62; color: "#FFD2A8"; glow: 1; opacity: 0.35 }
}
