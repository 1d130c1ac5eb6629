#include "map/pins/map_touch.h"

#include "engine/scene/input.h"
#include "engine/ui/pointer_events.h"

namespace Trovi {

// The finger, or the left button. A second finger belongs to the map, which turns with it.
std::vector<MapTouch> MapTouch::All() {
  const Input::Pointer& pointer = Input::Primary();
  if (!pointer.pressed && !pointer.held && !pointer.released) return {};
  const Phase phase = pointer.pressed     ? Phase::Began
                      : pointer.cancelled ? Phase::Cancelled
                      : pointer.released  ? Phase::Ended
                                          : Phase::Moved;
  return {MapTouch{.finger = 0, .phase = phase, .position = pointer.position, .delta = pointer.delta}};
}

bool MapTouch::AnyOverUI(const std::vector<MapTouch>& touches) {
  for (const MapTouch& touch : touches) {
    if (PointerEvents::ObjectAt(touch.position)) return true;
  }
  return false;
}

}  // namespace Trovi
