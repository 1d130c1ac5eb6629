/*
 * Reads and writes an object's place, both relative to its parent and in world space. Only the
 * local pose is stored; world values are worked out on each call by walking up to the nearest
 * object that starts its own space. The world setters turn their argument into a local value and
 * hand it to the local setters, which write through to the visual.
 */
#include "engine/scene/scene_object.h"
#include "engine/scene/visual.h"

namespace engine {

Pose SceneObject::LocalPose() const { return HasKind(VisualKind::Plain) ? _pose : _visual->GetPose(); }

void SceneObject::SetLocalPose(const Pose& pose) {
  SetLocalScale(pose.scale);
  SetLocalRotation(pose.rotation);
  SetLocalPosition(pose.position);
}

void SceneObject::SetLocalPosition(Vector3 position) {
  _pose.position = position;
  if (_visual) _visual->SetPosition(position);
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
  _pose.rotation = rotation;
  if (_visual) _visual->SetRotation(rotation);
}

void SceneObject::SetLocalScale(Vector3 scale) {
  _pose.scale = scale;
  if (_visual) _visual->SetScale(scale);
}

const SceneObject* SceneObject::SpaceParent() const { return StartsOwnSpace() ? nullptr : _parent; }

Pose SceneObject::WorldPose() const {
  const Pose local = LocalPose();
  const SceneObject* parent = SpaceParent();
  if (!parent) return local;
  const Pose above = parent->WorldPose();
  return {above.ToParent(local.position), above.rotation * local.rotation, Scaled(above.scale, local.scale)};
}

void SceneObject::SetWorldPose(const Pose& pose) {
  const SceneObject* parent = SpaceParent();
  // A pose with nothing but the parent's scale divides that scale out: a world scale of 4 under a
  // parent scaled by 2 becomes a local 2.
  SetLocalScale(Pose{.scale = parent ? parent->WorldPose().scale : Vector3::One()}.ToLocal(pose.scale));
  SetRotation(pose.rotation);
  SetPosition(pose.position);
}

void SceneObject::SetPosition(Vector3 position) {
  const SceneObject* parent = SpaceParent();
  SetLocalPosition(parent ? parent->WorldToLocal(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
  const SceneObject* parent = SpaceParent();
  // WorldPose multiplies by the parent's rotation on the left, so its inverse must stand on the
  // left too to cancel it.
  SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
}

void SceneObject::LookAt(Vector3 target, Vector3 up) { SetRotation(Quaternion::LookRotation(target - Position(), up)); }

Vector3 SceneObject::LocalToWorld(Vector3 point) const { return WorldPose().ToParent(point); }
Vector3 SceneObject::WorldToLocal(Vector3 point) const { return WorldPose().ToLocal(point); }

}  // namespace engine
