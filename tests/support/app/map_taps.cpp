#include "support/app/map_taps.h"

#include <algorithm>
#include <vector>

#include "engine/world/bounds.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "map/pins/map_object_click_manager.h"
#include "map/pins/map_pin_base.h"

namespace Trovi {

std::optional<Vector2> UncoveredPointOf(const MapPinBase& pin) {
  const Ref<Camera> camera = Camera::Main();
  const Ref<Collider> collider = pin.Collider();
  if (!camera || !collider) return std::nullopt;
  Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
  for (const Vector3& corner : collider->WorldBounds().Corners()) {
    const Vector3 point = camera->WorldToScreen(corner);
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  const Vector2 middle = (low + high) * 0.5f;
  std::vector<Vector2> points;
  constexpr int kSteps = 4;  // a 9 by 9 grid over the inner four fifths of the picture
  for (int i = -kSteps; i <= kSteps; ++i) {
    for (int j = -kSteps; j <= kSteps; ++j) {
      const float u = 0.4f * static_cast<float>(i) / kSteps, v = 0.4f * static_cast<float>(j) / kSteps;
      points.push_back(middle + Vector2((high.x - low.x) * u, (high.y - low.y) * v));
    }
  }
  std::ranges::stable_sort(points, {}, [&](Vector2 point) { return (point - middle).Length(); });
  for (const Vector2 point : points) {
    const auto hit = Collider::Pick(camera->ScreenRay(point), MapObjectClickManager::MAP_OBJECT_LAYER);
    if (hit && hit->collider == collider) return point;
  }
  return std::nullopt;
}

}  // namespace Trovi
