#pragma once

#include <compare>
#include <string>

#include "platform/geo.h"

namespace platform {

// One square of the Web Mercator world; x counts from the west and y from the north.
struct TileId {
  int zoom = 0, x = 0, y = 0;

  TileId Coarser(int levels) const { return {zoom - levels, x >> levels, y >> levels}; }
  // Fills in {z}, {x} and {y}.
  std::string Address(std::string_view pattern) const;
  auto operator<=>(const TileId&) const = default;
};

// A place in the Web Mercator square: from (0, 0) in the north-west to (1, 1).
struct Mercator {
  double x = 0, y = 0;

  static Mercator Of(GeoPoint place);
  GeoPoint ToPlace() const;
  bool operator==(const Mercator&) const = default;
};

}  // namespace platform
