/*
 * Finds map spots by number or around a place, joining the listed spots with a grid that covers
 * the earth. Grid spots are not stored: GridSpot computes each from its cell number, so a number
 * always leads back to the same spot while the content stays the same. SpotsAround gathers
 * candidate numbers, has FindSpot resolve them, then drops those that are null or out of range.
 */
#include "world/spots.h"

#include <algorithm>
#include <cmath>

namespace sandbox {
namespace {

// The cell size and the two counts belong together: 360 / 0.005 is 72000 and 180 / 0.005 is 36000.
// Changing one alone breaks the numbering.
constexpr double kCellDegrees = 0.005;
constexpr int64_t kGridColumns = 72000;
constexpr int64_t kGridRows = 36000;
constexpr int64_t kFirstGridSpot = 1000;  // Lower numbers are the listed spots'.
// Far enough that two pins and their names stand apart on the map as it first opens.
constexpr double kRoomForListedSpots = 250;

// The raw generator gives the same numbers everywhere; the standard distributions do not.
double Fraction(std::mt19937_64& dice) { return static_cast<double>(dice() % 1000) / 1000; }

Json GridSpot(World& world, int64_t cell) {
  const Json& events = world.Content("map").at("events");
  // Also keeps the remainder below from dividing by zero.
  if (events.empty()) return nullptr;
  std::mt19937_64 dice(static_cast<uint64_t>(cell));
  // In the middle half of the cell, so that neighbouring cells' spots stand at least half a cell apart.
  const auto within = [&](int64_t line) {
    return (static_cast<double>(line) + 0.25 + 0.5 * Fraction(dice)) * kCellDegrees;
  };
  // The draws come in a fixed order, latitude, longitude, then event; another order would move
  // every grid spot. Cell 72001 is row 1, column 1.
  const Place place{within(cell / kGridColumns) - 90, within(cell % kGridColumns) - 180};
  for (const Place listed : ListedPlaces(world)) {
    // A cell too near a listed place stays empty; its spot is not moved elsewhere.
    if (MetresBetween(place, listed) < kRoomForListedSpots) return nullptr;
  }
  for (const Json& ground : world.Content("map").at("open_ground")) {
    if (MetresBetween(place, PlaceOf(ground)) < ground.at("metres").get<double>()) return nullptr;
  }
  return WithPlace({{"idx", kFirstGridSpot + cell}, {"event", events[dice() % events.size()]}}, place);
}

// Gives the cells of a rectangle around the circle, so some lie out of range and the caller must
// still measure.
std::vector<int64_t> CellsAround(Place centre, double metres) {
  const auto line = [](double degrees) { return static_cast<int64_t>(std::floor(degrees / kCellDegrees)); };
  // Moved from longitude 0, so that corner.lng is itself the half width in degrees and does not
  // wrap near the 180th meridian.
  const Place corner = Moved({centre.lat, 0}, metres, metres);
  const double height = corner.lat - centre.lat;
  std::vector<int64_t> cells;
  for (int64_t row = line(centre.lat + 90 - height); row <= line(centre.lat + 90 + height); ++row) {
    for (int64_t column = line(centre.lng + 180 - corner.lng); column <= line(centre.lng + 180 + corner.lng);
         ++column) {
      // Columns wrap around the earth: -1 becomes 71999 and 72000 becomes 0.
      cells.push_back(row * kGridColumns + (column + kGridColumns) % kGridColumns);
    }
  }
  return cells;
}

}  // namespace

std::vector<Place> ListedPlaces(World& world) {
  std::vector<Place> places;
  for (const Json& listed : world.Content("map").at("spots")) places.push_back(PlaceOf(listed));
  for (const Json& event : world.Content("boss_events")) {
    for (const Json& spot : event.at("spots")) places.push_back(PlaceOf(spot));
  }
  return places;
}

const Json* FindStoreEvent(World& world, const std::string& key, int64_t number) {
  return FindBy(world.Content("map").at("events"), key, number);
}

Json FindSpot(World& world, int64_t idx) {
  if (idx >= kFirstGridSpot + kGridRows * kGridColumns) return nullptr;
  // Number 73001 is cell 72001. Numbers below 1000 go to the listed spots, and an unknown one
  // gives null.
  if (idx >= kFirstGridSpot) return GridSpot(world, idx - kFirstGridSpot);
  const Json* listed = FindBy(world.Content("map").at("spots"), "idx", idx);
  const Json* event = listed ? FindStoreEvent(world, "evt_idx", listed->at("evt_idx")) : nullptr;
  return event ? WithPlace({{"idx", idx}, {"event", *event}}, PlaceOf(*listed)) : Json();
}

Json SpotsAround(World& world, Place centre) {
  const double range = world.Content("map").at("range");
  std::vector<int64_t> numbers;
  for (const Json& listed : world.Content("map").at("spots")) numbers.push_back(listed.at("idx"));
  for (const int64_t cell : CellsAround(centre, range)) numbers.push_back(kFirstGridSpot + cell);

  const auto distance = [&](const Json& spot) { return MetresBetween(centre, PlaceOf(spot)); };
  std::vector<Json> spots;
  for (const int64_t idx : numbers) {
    // Null is tested before the distance, which needs the spot's "lat" and "lng".
    if (Json spot = FindSpot(world, idx); !spot.is_null() && distance(spot) <= range) spots.push_back(std::move(spot));
  }
  std::ranges::sort(spots, {}, distance);
  return spots;
}

}  // namespace sandbox
