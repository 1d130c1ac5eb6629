#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;

// What a collider is told when it begins to touch another that is not a trigger.
struct Collision {
  Ref<Collider> collider;    // the other one
  Vector3 point;             // where they touch, in the world
  Vector3 relativeVelocity;  // the other's velocity less this one's
};

// How AddForce applies: over the next step, as a push (mass times velocity) at once, or as either without the mass.
enum class ForceMode { Force, Impulse, Acceleration, VelocityChange };

// A body that the physics world moves: it takes its shape from the collider on its own object (a box, a sphere or,
// when kinematic, a mesh). A kinematic body follows its object, which code moves, and pushes dynamic bodies aside.
class Rigidbody final : public Component {
 public:
  // script: "Rigidbody"; rigidbodyMass, rigidbodyKinematic, rigidbodyGravity, rigidbodyContinuous, rigidbodyDrag
  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;

  bool IsKinematic() const { return _kinematic; }
  void SetKinematic(bool kinematic);
  bool UsesGravity() const { return _gravity; }
  void SetUseGravity(bool gravity);
  // Sweeps the body's path at each step, so that a fast one cannot pass through thin shapes.
  bool IsContinuous() const { return _continuous; }
  void SetContinuous(bool continuous);

  Vector3 Velocity() const;
  void SetVelocity(Vector3 velocity);
  Vector3 AngularVelocity() const;  // radians a second, about the world axes
  void SetAngularVelocity(Vector3 velocity);
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  struct Pending {
    Vector3 force, impulse, torque, angularImpulse;
    std::optional<Vector3> velocity, angularVelocity;
  };
  bool _kinematic = false;
  bool _gravity = true;
  bool _continuous = false;
  Pending _pending;  // until the body is in the world
};

// The scene's physics, on a fixed step: bodies fall by the gravity, collide, and tell their colliders.
namespace Physics {

// (0, -9.8, 0) at the start of every run.
Vector3 Gravity();
void SetGravity(Vector3 gravity);
// One step of the world; the engine runs it after each FixedUpdate. Nothing happens while no body is enabled.
void Step(double seconds);
// How long the last steps took, in seconds, oldest first; at most the last 1,000.
const std::vector<double>& StepTimes();

}  // namespace Physics

}  // namespace engine
