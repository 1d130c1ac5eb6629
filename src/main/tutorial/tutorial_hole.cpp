#include "main/tutorial/tutorial_hole.h"

#include "engine/ui/rect_transform.h"

namespace Trovi {

void TutorialHole::FitTo(Ref<SceneObject> target) {
  _target = std::move(target);
  _fitted.reset();
  if (_target) Fit(_target->Require<RectTransform>()->ScreenRect());
}

void TutorialHole::LateUpdate() {
  if (!_target) return;
  const Rect wanted = _target->Require<RectTransform>()->ScreenRect();
  if (_fitted != wanted) Fit(wanted);
}

// It writes the item's own place, y down, where the dimming can read it; a position set by code would be a transform.
void TutorialHole::Fit(const Rect& wanted) {
  const auto step = Object()->Parent()->Require<RectTransform>();
  const Rect room = step->ScreenRect();
  if (room.width <= 0) return;
  const float unitsPerPixel = step->Size().x / room.width;
  Object()->Set("x", (wanted.x - room.x) * unitsPerPixel);
  Object()->Set("y", (room.y + room.height - wanted.y - wanted.height) * unitsPerPixel);
  Object()->Set("width", wanted.width * unitsPerPixel);
  Object()->Set("height", wanted.height * unitsPerPixel);
  _fitted = wanted;
}

}  // namespace Trovi
