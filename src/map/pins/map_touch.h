#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "platform/prelude.h"

namespace Trovi {

// A finger that is on the screen in this frame, or has just left it.
struct MapTouch {
  enum class Phase { Began, Moved, Ended, Cancelled };

  static std::vector<MapTouch> All();
  // Whether a 2D item lies between any of them and the map.
  static bool AnyOverUI(const std::vector<MapTouch>& touches);

  int finger = 0;
  Phase phase = Phase::Began;
  Vector2 position;
  Vector2 delta;
};

}  // namespace Trovi
