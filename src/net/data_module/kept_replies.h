#pragma once

#include <string>
#include <vector>

#include "records/coupon.h"
#include "records/map_data.h"

namespace Trovi {

namespace API {
struct GetLoadDataResponse;
}

// The replies that DataModule keeps for the screens that look things up in them. Look-ups give null for no match.
class KeptReplies {
 public:
  using MapData = API::GetMapDataResponse;

  // The last load-data reply. It is PlayerInfo's own record, so the two cannot drift apart; null before a login.
  static API::GetLoadDataResponse* _loadingUnionJsonData();
  // The points as that reply gave them; 0 before a login.
  static uint64_t GetHaveMyleafletPoint();

  void DataProvider_myCouponList(API::GetMyCouponListResponse reply) { _myCouponData = std::move(reply); }
  const API::GetMyCouponListResponse& MyCouponData() const { return _myCouponData; }

  void DataProvider_mapRelatedData(MapData reply);
  const std::vector<MapData::EventData>& _eventJsonList() const { return _map.eventList; }
  const MapData::StoreData* FindStoreData(const std::string& id) const;
  const MapData::EventData* FindEventData(const std::string& id) const;
  const MapData::StoreData* FindStoreDataFromEventId(const std::string& eventId) const;
  // Any leaflet of an event with an "A" banner, except the events set aside with AddRemoveEventList.
  const MapData::LeafletData* GetRandomATypeBannerLeafletData() const;
  void AddRemoveEventList(std::string eventId) { _removeEventIDList.push_back(std::move(eventId)); }

 private:
  API::GetMyCouponListResponse _myCouponData;
  MapData _map;
  std::vector<std::string> _removeEventIDList;
};

}  // namespace Trovi
