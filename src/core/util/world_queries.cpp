/*
 * Tests whether the pointer's ray meets given objects, sets the layer of colliders and maps world
 * points onto a canvas. The hit tests and SetLayer gather colliders through CollidersOf, and the
 * tests end in PointerHitsAny. Nothing is cached: a query collects the colliders afresh and reads
 * the pointer as it is now.
 */
#include <algorithm>

#include "core/util/util.h"
#include "core/util/utils.h"
#include "engine/scene/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"

namespace Trovi {
namespace {

using Colliders = std::vector<Ref<Collider>>;

Colliders CollidersOf(Ref<SceneObject> object, bool withDescendants) {
  Colliders colliders = object->GetComponentsInChildren<Collider>();
  // The search returns the colliders of the whole subtree; the filter keeps those on the object
  // itself, however many it has.
  if (!withDescendants) std::erase_if(colliders, [&](const auto& collider) { return collider->Object() != object; });
  return colliders;
}

bool PointerHitsAny(Ref<Camera> camera, const Colliders& colliders, float distance, std::string_view layer) {
  // One ray serves the whole set, and the search stops at the first hit.
  const Ray ray = camera->ScreenRay(Input::Primary().position);
  return std::ranges::any_of(colliders, [&](const auto& collider) {
    return collider->IsActiveAndEnabled() && (layer.empty() || collider->Layer == layer) &&
           collider->Raycast(ray, distance);
  });
}

}  // namespace

// Our cameras always fill the window, so their viewport rectangle is the whole of it.
Vector2 Util::WorldToCanvas(Ref<RectTransform> canvasTransform, Vector3 world_position, Ref<Camera> camera) {
  // Subtracting a half moves the origin to the centre: viewport point (0.75, 0.5) on a canvas of
  // 800 by 600 becomes (200, 0).
  return Scaled(camera->WorldToViewport(world_position) - Vector3(0.5, 0.5), canvasTransform->Size()).XY();
}

void Util::SetLayer(Ref<SceneObject> trans, const std::string& newLayer, bool childApply) {
  for (const auto& collider : CollidersOf(trans, childApply)) collider->Layer = newLayer;
}

bool Utils::ChkRaycastHit(Ref<Camera> camera, Ref<SceneObject> tran, float f_distance, std::string_view layer) {
  return PointerHitsAny(camera, CollidersOf(tran, false), f_distance, layer);
}

bool Utils::ChkRaycastHit(Ref<Camera> camera, const SceneObject::List& trans, float f_distance,
                          std::string_view layer) {
  // An empty list gives false.
  return std::ranges::any_of(trans, [&](const auto& tran) { return ChkRaycastHit(camera, tran, f_distance, layer); });
}

bool Utils::ChkRaycastHitParent(Ref<Camera> camera, Ref<SceneObject> parentTran, float f_distance,
                                std::string_view layer) {
  return PointerHitsAny(camera, CollidersOf(parentTran, true), f_distance, layer);
}

bool Utils::ChkRaycastHitParent(Ref<Camera> camera, const SceneObject::List& parentTrans, float f_distance,
                                std::string_view layer) {
  return ChkRaycastHit(camera, parentTrans, f_distance, layer);
}

}  // namespace Trovi
