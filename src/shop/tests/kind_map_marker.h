#pragma once

#include "map/pins/map_markers.h"

namespace Trovi {

// A marker of a set kind and leaflet, for the viewer's tests of the kinds that carry nothing else the viewer reads.
class KindMapMarker final : public MapMarkerBase {
 public:
  KindMapMarker(BANNERY_TYPE type, int64_t leafletID) : _type(type) { _leafletID = leafletID; }

  BANNERY_TYPE Type() const override { return _type; }

 private:
  BANNERY_TYPE _type;
};

}  // namespace Trovi
