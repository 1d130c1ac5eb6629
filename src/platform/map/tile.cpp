/*
 * Fills tile addresses and converts between degrees and the unit Web Mercator square.
 */
#include "platform/map/tile.h"

#include <algorithm>
#include <cmath>

#include "engine/base/text.h"

namespace platform {
namespace {

using engine::kPi;

// Where the square ends.
constexpr double kMaxLatitude = 85.05112878;

}  // namespace

std::string TileId::Address(std::string_view pattern) const {
  std::string address = engine::Replace(pattern, "{z}", std::to_string(zoom));
  address = engine::Replace(address, "{x}", std::to_string(x));
  return engine::Replace(address, "{y}", std::to_string(y));
}

Mercator Mercator::Of(GeoPoint place) {
  // The projection runs to infinity at the poles, so latitude is cut where y reaches 0 or 1.
  const double lat = std::clamp(place.lat, -kMaxLatitude, kMaxLatitude) * kPi / 180;
  return {place.lng / 360 + 0.5, 0.5 - std::asinh(std::tan(lat)) / (2 * kPi)};
}

GeoPoint Mercator::ToPlace() const {
  // x may lie outside the square and wraps: 1.25 gives 270 degrees, hence -90. y is clamped
  // instead.
  return {std::remainder((x - 0.5) * 360, 360),
          std::atan(std::sinh((0.5 - std::clamp(y, 0.0, 1.0)) * 2 * kPi)) * 180 / kPi};
}

}  // namespace platform
