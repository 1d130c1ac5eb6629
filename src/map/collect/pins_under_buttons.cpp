#include "map/collect/pins_under_buttons.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/renderer.h"

namespace Trovi {

namespace {

// A pin that only grazes a button's edge leaves it readable; one that reaches a fifth of the way in hides part of it.
bool Overlap(const Rect& pin, const Rect& button) {
  const float across = std::min(pin.x + pin.width, button.x + button.width) - std::max(pin.x, button.x);
  const float down = std::min(pin.y + pin.height, button.y + button.height) - std::max(pin.y, button.y);
  return across >= button.width / 5 && down >= button.height / 5;
}

}  // namespace

bool PinsUnderButtons::UnderAButton(const engine::Camera& lens, const MapPinBase& pin) const {
  // What of the pin the screen shows: the round head that takes its taps, and the foot where it stands.
  const Vector3 foot = lens.WorldToScreen(pin.Object()->Position());
  if (foot.z <= 0) return false;  // behind the camera
  Rect covered{foot.x, foot.y, 0, 0};
  if (const auto collider = pin.Collider()) {
    const engine::Bounds head = collider->WorldBounds();
    const Vector3 middle = lens.WorldToScreen(head.center);
    const Vector3 side = lens.WorldToScreen(head.center + Vector3(head.size.x / 2, 0, 0));
    const float radius = std::abs(side.x - middle.x);
    const float left = std::min(foot.x, middle.x - radius), right = std::max(foot.x, middle.x + radius);
    const float low = std::min(foot.y, middle.y - radius), high = std::max(foot.y, middle.y + radius);
    covered = {left, low, right - left, high - low};
  }
  return std::ranges::any_of(_buttons, [&](const Ref<engine::RectTransform>& button) {
    return button && button->Object()->ActiveInHierarchy() && Overlap(covered, button->ScreenRect());
  });
}

void PinsUnderButtons::Fade(const Ref<MapPinBase>& pin) {
  Faint faint{pin, {}};
  for (const auto& renderer : pin->Object()->GetComponentsInChildren<engine::Renderer>(true)) {
    Color color = renderer->GetColor();
    faint.alphas.emplace_back(renderer, color.a);
    color.a *= FAINT_ALPHA;
    renderer->SetColor(color);
  }
  _faint.push_back(std::move(faint));
}

// The pictures take back the depth they had, which a shadow drawn see-through of its own keeps so.
void PinsUnderButtons::BringBack(std::vector<Faint>::iterator faint) {
  for (const auto& [renderer, alpha] : faint->alphas) {
    if (!renderer) continue;
    Color color = renderer->GetColor();
    color.a = alpha;
    renderer->SetColor(color);
  }
  _faint.erase(faint);
}

void PinsUnderButtons::Update(const engine::Camera& lens,
                              const std::array<std::vector<PinBoard::Pin>, PinBoard::kPinLists>& pins) {
  std::erase_if(_faint, [](const Faint& faint) { return !faint.pin; });
  for (const auto& list : pins) {
    for (const auto& pin : list) {
      if (!pin || !pin->Object()->ActiveInHierarchy()) continue;
      const bool under = UnderAButton(lens, *pin);
      const auto faint = std::ranges::find(_faint, pin, &Faint::pin);
      if (under && faint == _faint.end()) Fade(pin);
      if (!under && faint != _faint.end()) BringBack(faint);
    }
  }
}

}  // namespace Trovi
