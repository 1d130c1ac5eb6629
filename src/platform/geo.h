#pragma once

#include "engine/base/geometry.h"

namespace platform {

// A place on the earth, in degrees.
struct GeoPoint {
  double lng = 0, lat = 0;

  constexpr GeoPoint() = default;
  constexpr GeoPoint(double lng, double lat) : lng(lng), lat(lat) {}
  // The app keeps many places as 32-bit pairs: x is the longitude.
  constexpr GeoPoint(engine::Vector2 pair) : lng(pair.x), lat(pair.y) {}
  constexpr engine::Vector2 ToVector() const { return {lng, lat}; }
  constexpr bool operator==(const GeoPoint&) const = default;
};

inline constexpr GeoPoint kSeoulCityHall{126.9780, 37.5665};

// Distances are kilometres, on a sphere.
namespace Geo {

inline constexpr double kEarthRadius = 6371;

struct AxisDistances {
  double eastWest = 0, northSouth = 0;  // never negative
};

AxisDistances AxisDistance(GeoPoint a, GeoPoint b);
// The root of the two axes' squares.
double Distance(GeoPoint a, GeoPoint b);
// `bearing` is in degrees: 0 north, 90 east.
GeoPoint Destination(GeoPoint from, double distance, double bearing);

}  // namespace Geo
}  // namespace platform
