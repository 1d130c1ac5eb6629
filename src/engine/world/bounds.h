#pragma once

#include <array>

#include "engine/base/geometry.h"

namespace engine {

// A box along the axes.
struct Bounds {
  Vector3 center;
  Vector3 size;

  // The smallest bounds that hold this box once it stands at `pose`.
  Bounds Placed(const Pose& pose) const;
  std::array<Vector3, 8> Corners() const;
  // How far along `direction` the line from `origin` enters; nothing when it misses or starts inside.
  std::optional<float> Entry(Vector3 origin, Vector3 direction) const;
};

}  // namespace engine
