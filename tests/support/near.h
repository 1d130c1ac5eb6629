#pragma once

#include <gmock/gmock.h>

#include "engine/base/geometry.h"

namespace engine {

// For 2D and 3D points.
MATCHER_P(IsNear, expected, "") {
  *result_listener << "is (" << Vector3(arg).x << ", " << Vector3(arg).y << ", " << Vector3(arg).z << ")";
  return Distance(arg, expected) < 0.01f;
}

}  // namespace engine
