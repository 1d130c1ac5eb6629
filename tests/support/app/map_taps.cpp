/*
 * Finds screen points at which a map pin can be tapped. Both public functions start from HeadBox,
 * which projects the pin's collider box through the main camera; one returns the middle of that
 * rectangle, the other casts rays through points in it until one hits this pin first. Without a
 * camera or a collider both return nothing.
 */
#include "support/app/map_taps.h"

#include <algorithm>
#include <vector>

#include "engine/world/bounds.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "map/pins/map_object_click_manager.h"
#include "map/pins/map_pin_base.h"

namespace Trovi {

namespace {

struct ScreenBox {
  Vector2 low, high;
};

std::optional<ScreenBox> HeadBox(const MapPinBase& pin) {
  const Ref<Camera> camera = Camera::Main();
  const Ref<Collider> collider = pin.Collider();
  if (!camera || !collider) return std::nullopt;
  // Starts inside out, so that the first corner sets both low and high.
  ScreenBox box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (const Vector3& corner : collider->WorldBounds().Corners()) {
    const Vector3 point = camera->WorldToScreen(corner);
    box.low = {std::min(box.low.x, point.x), std::min(box.low.y, point.y)};
    box.high = {std::max(box.high.x, point.x), std::max(box.high.y, point.y)};
  }
  return box;
}

}  // namespace

std::optional<Vector2> HeadOf(const MapPinBase& pin) {
  const std::optional<ScreenBox> box = HeadBox(pin);
  if (!box) return std::nullopt;
  return (box->low + box->high) * 0.5f;
}

std::optional<Vector2> UncoveredPointOf(const MapPinBase& pin) {
  const std::optional<ScreenBox> box = HeadBox(pin);
  if (!box) return std::nullopt;
  const auto [low, high] = *box;
  const Vector2 middle = (low + high) * 0.5f;
  std::vector<Vector2> points;
  constexpr int kSteps = 4;  // a 9 by 9 grid over the inner four fifths of the picture
  for (int i = -kSteps; i <= kSteps; ++i) {
    for (int j = -kSteps; j <= kSteps; ++j) {
      // For a box 100 wide, i from -4 to 4 gives offsets from -40 to 40 in steps of 10.
      const float u = 0.4f * static_cast<float>(i) / kSteps, v = 0.4f * static_cast<float>(j) / kSteps;
      points.push_back(middle + Vector2((high.x - low.x) * u, (high.y - low.y) * v));
    }
  }
  // The middle, at distance 0, is tried first; the stable sort keeps equally distant points in
  // grid order, so the choice repeats.
  std::ranges::stable_sort(points, {}, [&](Vector2 point) { return (point - middle).Length(); });
  for (const Vector2 point : points) {
    const auto hit = Collider::Pick(Camera::Main()->ScreenRay(point), MapObjectClickManager::MAP_OBJECT_LAYER);
    if (hit && hit->collider == pin.Collider()) return point;
  }
  return std::nullopt;
}

}  // namespace Trovi
