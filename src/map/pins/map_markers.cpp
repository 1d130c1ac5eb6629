/*
 * Builds markers from server records: the place goes to the base, the record moves into the
 * marker, and its idx becomes the leaflet id.
 */
#include "map/pins/map_markers.h"

#include "engine/base/format.h"

namespace Trovi {

Vector2 MapMarkerBase::PlaceOf(const std::string& lng, const std::string& lat) {
  return {ParseDouble(lng).value_or(0), ParseDouble(lat).value_or(0)};
}

// The base is built first, so it reads the coordinates before `data` is moved from. The later
// members read `Data` instead, and so must stay declared after it.
FixMonsterMapMarker::FixMonsterMapMarker(API::GetMapDataResponse::LeafletData data, std::string thumURL)
    : MapMarkerBase(PlaceOf(data.lng, data.lat)),
      Data(std::move(data)),
      EventID(Data.eventId),
      ThumURL(std::move(thumURL)),
      _keepCnt(Data.keepCnt) {
  _leafletID = Data.idx;
}

TokenMapMarker::TokenMapMarker(API::GetTokenSpotListResponse::TokenSpotData data)
    : MapMarkerBase(PlaceOf(data.lng, data.lat)), Data(std::move(data)), ThumURL(Data.imgurl) {
  _leafletID = Data.idx;
}

VideoMapMarker::VideoMapMarker(API::GetVideoAllListResponse::Data data)
    : MapMarkerBase(PlaceOf(data.lng, data.lat)), Data(std::move(data)) {
  _leafletID = Data.idx;
}

}  // namespace Trovi
