/*
 * Finds what a ray hits among the enabled colliders. Pick asks each collider on the layer, Raycast
 * takes the ray into the collider's local space, and the shape's own Entry gives the distance.
 * Place supplies the pose for both rays and world bounds, so the two agree on flattened and
 * billboard objects.
 */
#include "engine/world/collider.h"

#include <cmath>

#include "engine/world/camera.h"
#include "engine/world/renderer.h"
#include "engine/world/roster.h"

namespace engine {
namespace {

// The least scale an axis keeps in Place, since going to local space divides by it.
constexpr float kFlat = 1e-4f;

// The template's z axis points the other way from the one used here.
Vector3 FromTemplate(const Json& vector) { return {vector[0].AsFloat(), vector[1].AsFloat(), -vector[2].AsFloat()}; }

}  // namespace

// Shapes with fields of their own call this first and then read theirs.
void Collider::Awake() {
  Layer = Object()->Get("colliderLayer").AsString();
  Center = FromTemplate(Object()->Get("colliderCenter"));
  IsTrigger = Object()->Get("colliderTrigger").AsBool(IsTrigger);
}

void Collider::OnEnable() { Roster<Collider>::Join(this); }
void Collider::OnDisable() { Roster<Collider>::Leave(this); }

std::optional<RayHit> Collider::Pick(const Ray& ray, std::string_view layer, float maxDistance) {
  std::optional<RayHit> nearest;
  for (const Ref<Collider>& collider : Roster<Collider>::Members()) {
    if (!layer.empty() && collider->Layer != layer) continue;
    // The nearest hit so far becomes the limit for the rest. Limits are inclusive, so of two hits
    // at the same distance the later collider in the roster wins.
    if (auto hit = collider->Raycast(ray, nearest ? nearest->distance : maxDistance)) nearest = hit;
  }
  return nearest;
}

// The direction keeps the scale of local space, so that lengths along it stay world distances.
std::optional<RayHit> Collider::Raycast(const Ray& ray, float maxDistance) {
  if (!IsActiveAndEnabled()) return std::nullopt;
  const Pose place = Place();
  // Leaving out the position makes this a direction, and it must not be normalised. At scale 2, a
  // unit box centred 10 ahead lies 5 ahead in local space with a direction 0.5 long: (5 - 0.5) /
  // 0.5 = 9, the world distance to its face.
  const Vector3 direction = Pose{{}, place.rotation, place.scale}.ToLocal(ray.direction);
  const std::optional<float> distance = Entry(place.ToLocal(ray.origin), direction);
  if (!distance || *distance > maxDistance) return std::nullopt;
  return RayHit{this, ray.At(*distance), *distance};
}

Bounds Collider::WorldBounds() const { return LocalBounds().Placed(Place()); }

// An object flattened to nothing along an axis, as a portal that faces the player is, keeps a hair's breadth there:
// otherwise a ray along that axis would lose its way in and start inside the box.
Pose Collider::Place() const {
  Pose pose = Object()->WorldPose();
  for (float* axis : {&pose.scale.x, &pose.scale.y, &pose.scale.z}) {
    // The sign is kept, so that a mirrored object stays mirrored.
    if (std::abs(*axis) < kFlat) *axis = std::signbit(*axis) ? -kFlat : kFlat;
  }
  const Ref<Camera> camera = Camera::Main();
  // A billboard is tested as it faces the main camera, not by its own rotation.
  if (camera && Object()->Get("billboard").AsBool()) pose.rotation = camera->Object()->Rotation();
  return pose;
}

void BoxCollider::Awake() {
  Collider::Awake();
  if (const Vector3 size = FromTemplate(Object()->Get("colliderSize")); size != Vector3()) {
    // A size has no direction, so the flip of z is undone: a depth of 3 comes back from -3 as 3. A
    // size of zero leaves Size unset, which lets LocalBounds turn to the sprite.
    Size = Vector3(size.x, size.y, -size.z);
  }
}

Bounds BoxCollider::LocalBounds() const {
  const Ref<SpriteRenderer> sprite = GetComponent<SpriteRenderer>();
  // A size that was set goes first, then the sprite's, then a unit cube.
  if (Size || !sprite) return {Center, Size.value_or(Vector3::One())};
  // The box's centre is moved off the pivot: a sprite 2 by 4 with its pivot at (0.5, 0) has its
  // centre 2 above it.
  return {Center + Scaled(sprite->Size(), Vector2(0.5, 0.5) - sprite->Pivot()), sprite->Size()};
}

std::optional<float> BoxCollider::Entry(Vector3 origin, Vector3 direction) const {
  return LocalBounds().Entry(origin, direction);
}

void SphereCollider::Awake() {
  Collider::Awake();
  Radius = Object()->Get("colliderRadius").AsFloat(Radius);
}

Bounds SphereCollider::LocalBounds() const { return {Center, Vector3::One() * Radius * 2}; }

// The test runs in local space, so an unevenly scaled object is hit as a stretched sphere.
std::optional<float> SphereCollider::Entry(Vector3 origin, Vector3 direction) const {
  const float stride = direction.Length();
  if (stride == 0) return std::nullopt;
  // Counted in strides of `direction`, whose length is not 1 under scale; hence the division by
  // its square.
  const float closest = Dot(Center - origin, direction) / (stride * stride);
  const float miss = Distance(origin + direction * closest, Center);
  if (miss > Radius) return std::nullopt;
  // Steps back by half the chord: with radius 5 and a miss of 3 that is 4, or 2 strides of length
  // 2. The result is negative when the ray starts inside or beyond the sphere, which counts as no
  // hit.
  const float entry = closest - std::sqrt(Radius * Radius - miss * miss) / stride;
  return entry >= 0 ? std::optional(entry) : std::nullopt;
}

void MeshCollider::SetTriangles(std::vector<Vector3> corners) {
  // Drops corners that do not fill a triangle: of 8, 6 are kept.
  corners.resize(corners.size() / 3 * 3);
  _corners = std::move(corners);
  ++_version;
}

Bounds MeshCollider::LocalBounds() const {
  // Center matters only while there are no triangles; otherwise the corners alone place the mesh.
  if (_corners.empty()) return {Center, Vector3()};
  Vector3 low = _corners.front(), high = _corners.front();
  for (const Vector3& corner : _corners) {
    low = {std::min(low.x, corner.x), std::min(low.y, corner.y), std::min(low.z, corner.z)};
    high = {std::max(high.x, corner.x), std::max(high.y, corner.y), std::max(high.z, corner.z)};
  }
  return {(low + high) * 0.5f, high - low};
}

// The nearest triangle the ray meets, from either side.
std::optional<float> MeshCollider::Entry(Vector3 origin, Vector3 direction) const {
  std::optional<float> nearest;
  for (size_t corner = 0; corner + 2 < _corners.size(); corner += 3) {
    const Vector3 a = _corners[corner], edge1 = _corners[corner + 1] - a, edge2 = _corners[corner + 2] - a;
    const Vector3 across = Cross(direction, edge2);
    const float determinant = Dot(edge1, across);
    // The ray runs along the triangle's plane, or the triangle has no area. Either sign passes,
    // which is what lets both sides be hit.
    if (std::abs(determinant) < 1e-9f) continue;
    const Vector3 toOrigin = origin - a;
    const float u = Dot(toOrigin, across) / determinant;
    const Vector3 up = Cross(toOrigin, edge1);
    const float v = Dot(direction, up) / determinant;
    const float t = Dot(edge2, up) / determinant;
    // u and v are the shares of the two edges at the meeting point; outside these limits it lies
    // off the triangle. A negative t lies behind the origin.
    if (u < 0 || v < 0 || u + v > 1 || t < 0) continue;
    // t counts in lengths of `direction`, as the other shapes' entries do, so Raycast can compare
    // them all.
    if (!nearest || t < *nearest) nearest = t;
  }
  return nearest;
}

}  // namespace engine
