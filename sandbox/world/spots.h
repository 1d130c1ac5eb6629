#pragma once

#include "world/places.h"
#include "world/world.h"

namespace sandbox {

// A spot is where a store's monster or tokens wait: {"idx", "lat", "lng", "event"}, the last being one of the
// "events" of data/map.json. That file lists the spots around Seoul City Hall; the rest of the earth has one in each
// cell of a grid, always the same, but none near a listed spot or boss store, nor on the file's "open_ground" (a
// plaza, where a player may stand). Null for an unknown number.
Json FindSpot(World& world, int64_t idx);
// By its "evt_idx" or "st_no", or null.
const Json* FindStoreEvent(World& world, const std::string& key, int64_t number);
// The listed spots' and the boss stores' places, which the rest of the map keeps clear of.
std::vector<Place> ListedPlaces(World& world);
// Nearest first.
Json SpotsAround(World& world, Place centre);

}  // namespace sandbox
