#pragma once

#include <string>

#include "base/json.h"

namespace sandbox {

// Degrees.
struct Place {
  double lat = 0;
  double lng = 0;
};

// These two take the ground as flat, which holds for a few kilometres.
double MetresBetween(Place a, Place b);
Place Moved(Place from, double metres_east, double metres_north);

// How far apart pins at these two places stand, in the room that one pin needs: below 1 they would cover each other's
// heads or names on the map as it first opens. A pin is narrow and tall, and the map looks north, so it needs more
// room north and south than east and west.
double RoomBetween(Place a, Place b);
inline bool Crowds(Place a, Place b) { return RoomBetween(a, b) < 1; }

// Places travel as the texts "lat" and "lng" of a record.
Json WithPlace(Json record, Place place);
Place PlaceOf(const Json& record);

}  // namespace sandbox
