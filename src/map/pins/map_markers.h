#pragma once

#include <cstdint>
#include <utility>

#include "records/video_list.h"

namespace Trovi {

// A marker of the older marker map: what a pin stands for, handed to the screens that open from it.
class MapMarkerBase {
 public:
  enum class BANNERY_TYPE { FIX_MONSTER_TYPE, RANDOM_MONSTER_TYPE, TOKEN_TYPE, VIDEO_TYPE, OWN_TYPE, MAX_YTPE };

  MapMarkerBase() = default;
  MapMarkerBase(const MapMarkerBase&) = default;
  MapMarkerBase& operator=(const MapMarkerBase&) = default;
  virtual ~MapMarkerBase() = default;

  virtual BANNERY_TYPE Type() const { return BANNERY_TYPE::MAX_YTPE; }
  // The leaflet, token spot or video the marker stands for; 0 unless a kind sets it.
  int64_t LeafletID() const { return _leafletID; }

 protected:
  int64_t _leafletID = 0;
};

// A video placed on the map; its record carries the video address in the sealed form the server sends.
class VideoMapMarker final : public MapMarkerBase {
 public:
  explicit VideoMapMarker(API::GetVideoAllListResponse::Data data) : Data(std::move(data)) { _leafletID = Data.idx; }

  BANNERY_TYPE Type() const override { return BANNERY_TYPE::VIDEO_TYPE; }

  API::GetVideoAllListResponse::Data Data;
};

// A marker of a set kind and leaflet, for the kinds that carry nothing else the screens read.
class KindMapMarker final : public MapMarkerBase {
 public:
  KindMapMarker(BANNERY_TYPE type, int64_t leafletID) : _type(type) { _leafletID = leafletID; }

  BANNERY_TYPE Type() const override { return _type; }

 private:
  BANNERY_TYPE _type;
};

}  // namespace Trovi
