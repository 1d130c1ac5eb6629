/*
 * Measures distances on a locally flat map, scaling longitude by the cosine of the mean latitude,
 * but finds destinations with spherical trigonometry.
 */
#include "platform/geo.h"

#include <algorithm>
#include <cmath>

namespace platform::Geo {
namespace {

constexpr double kRadians = engine::kPi / 180;

}  // namespace

AxisDistances AxisDistance(GeoPoint a, GeoPoint b) {
  const double parallel = std::cos((a.lat + b.lat) / 2 * kRadians);
  // The remainder takes the short way round: longitudes 179 and -179 differ by 358, which becomes
  // -2.
  return {std::abs(std::remainder(a.lng - b.lng, 360) * parallel) * kRadians * kEarthRadius,
          std::abs(a.lat - b.lat) * kRadians * kEarthRadius};
}

double Distance(GeoPoint a, GeoPoint b) {
  const AxisDistances axes = AxisDistance(a, b);
  return std::hypot(axes.eastWest, axes.northSouth);
}

GeoPoint Destination(GeoPoint from, double distance, double bearing) {
  const double arc = distance / kEarthRadius;
  const double lat = from.lat * kRadians;
  const double course = bearing * kRadians;
  const double sinLat = std::sin(lat) * std::cos(arc) + std::cos(lat) * std::sin(arc) * std::cos(course);
  const double east =
      std::atan2(std::sin(course) * std::sin(arc) * std::cos(lat), std::cos(arc) - std::sin(lat) * sinLat);
  // Rounding can push the sine just past 1, where asin would give NaN.
  return {std::remainder(from.lng + east / kRadians, 360), std::asin(std::clamp(sinLat, -1.0, 1.0)) / kRadians};
}

}  // namespace platform::Geo
