/*
 * Works out a box's corners, the box around it once it is posed, and where a line enters it.
 */
#include "engine/world/bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

std::array<Vector3, 8> Bounds::Corners() const {
  std::array<Vector3, 8> corners;
  // The bits of i pick the sides: 5 is 101 in binary, so x and z take the high side and y the low
  // one.
  for (int i = 0; i < 8; ++i) corners[i] = center + Scaled(size, {(i & 1) - 0.5, (i >> 1 & 1) - 0.5, (i >> 2) - 0.5});
  return corners;
}

Bounds Bounds::Placed(const Pose& pose) const {
  const Vector3 middle = pose.ToParent(center);
  Vector3 reach;
  for (const Vector3 corner : Corners()) {
    const Vector3 offset = pose.ToParent(corner) - middle;
    // Corners lie in pairs opposite the middle, so the largest offset on an axis is also the reach
    // the other way.
    reach = {std::max(reach.x, offset.x), std::max(reach.y, offset.y), std::max(reach.z, offset.z)};
  }
  return {middle, reach * 2};
}

std::optional<float> Bounds::Entry(Vector3 origin, Vector3 direction) const {
  float enters = std::numeric_limits<float>::lowest();
  float leaves = std::numeric_limits<float>::max();
  for (const auto axis : {&Vector3::x, &Vector3::y, &Vector3::z}) {
    const float toCenter = center.*axis - origin.*axis;
    const float half = std::abs(size.*axis) / 2;
    // A line parallel to these two sides never crosses them, and dividing by 0 must be avoided; it
    // misses unless it runs between them.
    if (direction.*axis == 0) {
      if (std::abs(toCenter) > half) return std::nullopt;
      continue;
    }
    const float first = (toCenter - half) / direction.*axis;
    const float second = (toCenter + half) / direction.*axis;
    // The line is inside once it has entered on every axis and until it leaves on one. From z 0
    // along +z, a box centred at 5 and 2 deep gives 4 and 6.
    enters = std::max(enters, std::min(first, second));
    leaves = std::min(leaves, std::max(first, second));
  }
  return enters >= 0 && enters <= leaves ? std::optional(enters) : std::nullopt;
}

}  // namespace engine
