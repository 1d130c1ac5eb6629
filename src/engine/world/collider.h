#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/world/bounds.h"

namespace engine {

class Collider;

struct RayHit {
  Ref<Collider> collider;
  Vector3 point;
  float distance = 0;
};

// A shape that rays can hit, in its object's local space. It reads the template's `colliderLayer`, `colliderCenter`
// and its size once, as it wakes; on a sprite it covers the picture unless a size is given, and turns with a billboard.
class Collider : public Component {
 public:
  static constexpr float kNoLimit = std::numeric_limits<float>::max();

  // The nearest enabled collider along the ray; an empty `layer` takes any. A ray that starts inside one misses it.
  static std::optional<RayHit> Pick(const Ray& ray, std::string_view layer = {}, float maxDistance = kNoLimit);
  // The same for this collider alone.
  std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kNoLimit);
  Bounds WorldBounds() const;

  std::string Layer;
  Vector3 Center;
  // A trigger tells of bodies that enter and leave it, and stops none. Template: `colliderTrigger`.
  bool IsTrigger = false;
  float Bounciness = 0;  // 0 to 1
  float Friction = 0.6f;

  // The physics world's notices, after its step; `other` may be gone by the time a later listener runs.
  Event<void(Ref<Collider> other)> TriggerEntered;
  Event<void(Ref<Collider> other)> TriggerExited;
  Event<void(const Collision&)> CollisionEntered;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  virtual Bounds LocalBounds() const = 0;
  virtual std::optional<float> Entry(Vector3 origin, Vector3 direction) const = 0;
  Pose Place() const;
};

// script: "BoxCollider"; colliderSize
class BoxCollider : public Collider {
 public:
  // Without one it is the sprite's picture, or else a unit cube.
  std::optional<Vector3> Size;

  // What it covers in its object's space: its own size, or else the sprite's picture.
  Bounds Covered() const { return LocalBounds(); }

 private:
  void Awake() override;
  Bounds LocalBounds() const override;
  std::optional<float> Entry(Vector3 origin, Vector3 direction) const override;
};

// script: "SphereCollider"; colliderRadius
class SphereCollider : public Collider {
 public:
  float Radius = 0.5f;

 private:
  void Awake() override;
  Bounds LocalBounds() const override;
  std::optional<float> Entry(Vector3 origin, Vector3 direction) const override;
};

// A shape of triangles, in its object's local space, given by code. In the physics world it is for static and
// kinematic bodies only: a dynamic one cannot be a mesh.
class MeshCollider : public Collider {
 public:
  // Three corners a triangle.
  void SetTriangles(std::vector<Vector3> corners);
  const std::vector<Vector3>& Triangles() const { return _corners; }
  // Bumped at each SetTriangles, so that the physics world knows to make its shape again.
  int Version() const { return _version; }

 private:
  Bounds LocalBounds() const override;
  std::optional<float> Entry(Vector3 origin, Vector3 direction) const override;

  std::vector<Vector3> _corners;
  int _version = 0;
};

}  // namespace engine
