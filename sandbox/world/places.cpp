/*
 * Converts between degrees and metres on a round earth, treating the ground near the given places
 * as flat. A degree of longitude shrinks with the cosine of the latitude, and differences in
 * longitude are wrapped, so places either side of the 180th meridian count as near.
 */
#include "world/places.h"

#include <cmath>
#include <numbers>

namespace sandbox {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr double kMetresPerDegree = 6371000 * kRadiansPerDegree;

double MetresPerDegreeEast(double lat) { return kMetresPerDegree * std::cos(lat * kRadiansPerDegree); }

}  // namespace

double MetresBetween(Place a, Place b) {
  // Longitudes 179.9 and -179.9 differ by 359.8, which the remainder turns into -0.2.
  return std::hypot(std::remainder(a.lng - b.lng, 360) * MetresPerDegreeEast((a.lat + b.lat) / 2),
                    (a.lat - b.lat) * kMetresPerDegree);
}

Place Moved(Place from, double metres_east, double metres_north) {
  return {from.lat + metres_north / kMetresPerDegree,
          std::remainder(from.lng + metres_east / MetresPerDegreeEast(from.lat), 360)};
}

double RoomBetween(Place a, Place b) {
  constexpr double kRoomEast = 140, kRoomNorth = 220;
  const double east = std::remainder(a.lng - b.lng, 360) * MetresPerDegreeEast((a.lat + b.lat) / 2) / kRoomEast;
  const double north = (a.lat - b.lat) * kMetresPerDegree / kRoomNorth;
  // 70 metres east and 110 north are half the room each way: about 0.71, too close.
  return std::hypot(east, north);
}

Json WithPlace(Json record, Place place) {
  record["lat"] = std::to_string(place.lat);
  record["lng"] = std::to_string(place.lng);
  return record;
}

Place PlaceOf(const Json& record) {
  return {std::stod(record.at("lat").get<std::string>()), std::stod(record.at("lng").get<std::string>())};
}

}  // namespace sandbox
