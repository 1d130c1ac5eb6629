#include "map/collect/pins_under_buttons.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "engine/world/renderer.h"

namespace Trovi {

bool PinsUnderButtons::UnderAButton(const engine::Camera& lens, const MapPinBase& pin) const {
  // The foot where the pin stands and the head of its picture: either under a button hides something.
  std::vector<Vector3> points{pin.Object()->Position()};
  if (const auto head = pin.Object()->Find(MapPinBase::PIN_IMAGE)) points.push_back(head->Position());
  for (const Vector3& point : points) {
    const Vector3 screen = lens.WorldToScreen(point);
    if (screen.z <= 0) continue;  // behind the camera
    for (const auto& button : _buttons) {
      if (button && button->Object()->ActiveInHierarchy() && button->ContainsScreenPoint({screen.x, screen.y})) {
        return true;
      }
    }
  }
  return false;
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
