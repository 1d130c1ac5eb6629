#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/geometry.h"
#include "records/hunt.h"
#include "records/map.h"
#include "records/map_data.h"
#include "records/video_list.h"

namespace Trovi {

// A marker of the older marker map: what a pin stands for, handed to the screens that open from it.
class MapMarkerBase {
 public:
  enum class BANNERY_TYPE { FIX_MONSTER_TYPE, RANDOM_MONSTER_TYPE, TOKEN_TYPE, VIDEO_TYPE, OWN_TYPE, MAX_YTPE };

  MapMarkerBase() = default;
  // x is the longitude, y the latitude.
  explicit MapMarkerBase(Vector2 position) : _position(position) {}
  MapMarkerBase(const MapMarkerBase&) = default;
  MapMarkerBase& operator=(const MapMarkerBase&) = default;
  virtual ~MapMarkerBase() = default;

  virtual BANNERY_TYPE Type() const { return BANNERY_TYPE::MAX_YTPE; }
  // The leaflet, token spot or video the marker stands for; 0 unless a kind sets it.
  int64_t LeafletID() const { return _leafletID; }
  Vector2 Position() const { return _position; }
  void SetPosition(Vector2 position) { _position = position; }

 protected:
  // The server's two texts of a place; a text that is no number leaves that coordinate 0.
  static Vector2 PlaceOf(const std::string& lng, const std::string& lat);

  int64_t _leafletID = 0;
  Vector2 _position;
};

// A store's fixed monster, from the older map's leaflet spots.
class FixMonsterMapMarker final : public MapMarkerBase {
 public:
  FixMonsterMapMarker(API::GetMapDataResponse::LeafletData data, std::string thumURL);

  BANNERY_TYPE Type() const override { return BANNERY_TYPE::FIX_MONSTER_TYPE; }
  uint64_t KeepCnt() const { return _keepCnt; }

  API::GetMapDataResponse::LeafletData Data;
  uint64_t EventID = 0;
  std::string ThumURL;

 private:
  uint64_t _keepCnt = 0;
};

// A summoned monster; it stands for no leaflet.
class RandomMonsterMapMarker final : public MapMarkerBase {
 public:
  RandomMonsterMapMarker(API::RenewalMonsterPositionResponse::SummonMonsterData data, Vector2 position)
      : MapMarkerBase(position), Data(std::move(data)) {}

  BANNERY_TYPE Type() const override { return BANNERY_TYPE::RANDOM_MONSTER_TYPE; }

  API::RenewalMonsterPositionResponse::SummonMonsterData Data;
};

// A token spot.
class TokenMapMarker final : public MapMarkerBase {
 public:
  explicit TokenMapMarker(API::GetTokenSpotListResponse::TokenSpotData data);

  BANNERY_TYPE Type() const override { return BANNERY_TYPE::TOKEN_TYPE; }

  API::GetTokenSpotListResponse::TokenSpotData Data;
  std::string ThumURL;
};

// A video placed on the map; its record carries the video address in the sealed form the server sends.
class VideoMapMarker final : public MapMarkerBase {
 public:
  explicit VideoMapMarker(API::GetVideoAllListResponse::Data data);

  BANNERY_TYPE Type() const override { return BANNERY_TYPE::VIDEO_TYPE; }

  API::GetVideoAllListResponse::Data Data;
};

// The player.
class OwnerMapMarker final : public MapMarkerBase {
 public:
  explicit OwnerMapMarker(Vector2 position) : MapMarkerBase(position) {}

  BANNERY_TYPE Type() const override { return BANNERY_TYPE::OWN_TYPE; }
};

}  // namespace Trovi
