#include "main/tutorial/tutorial_hole.h"

#include "engine/ui/rect_transform.h"

namespace Trovi {

// It writes the item's own place, y down, where the dimming can read it; a position set by code would be a transform.
void TutorialHole::FitTo(Ref<SceneObject> target) {
  const Rect wanted = target->Require<RectTransform>()->ScreenRect();
  const auto step = Object()->Parent()->Require<RectTransform>();
  const Rect room = step->ScreenRect();
  const float unitsPerPixel = step->Size().x / room.width;
  Object()->Set("x", (wanted.x - room.x) * unitsPerPixel);
  Object()->Set("y", (room.y + room.height - wanted.y - wanted.height) * unitsPerPixel);
  Object()->Set("width", wanted.width * unitsPerPixel);
  Object()->Set("height", wanted.height * unitsPerPixel);
}

}  // namespace Trovi
