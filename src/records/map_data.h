/*
 * Holds a map answer as three flat lists whose rows refer to one another by number instead of
 * nesting, so a reader has to join them itself. The reply derives from ResponseBase and not from
 * NetDataBase, so ReadNetData does not accept it and no Init step runs after filling. The
 * description lists at the end name the keys, and a field left out of them stays at its default.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/record_bases.h"

namespace Trovi::API {

// The map data call of the second request path posts no fields.
struct GetMapDataRequest {};

// The events, stores and leaflets that the second request path keeps for look-ups.
struct GetMapDataResponse : ResponseBase {
  struct EventData {
    uint64_t id = 0;
    uint64_t storeId = 0;
    std::string bannerType;
    std::string leafletGrade;
    std::string img;
    std::string title;
    std::string contents;
    std::string untilDate;
    uint32_t leafletPoint = 0;
    uint32_t earnLeaflet = 0;
    std::string pageUrl;
    std::string duplication;
    uint8_t recommendType = 0;
  };
  struct StoreData {
    uint64_t id = 0;
    std::string name;
    std::string img;
    std::string pageUrl;
    // Coordinates are text, here and in LeafletData, so any distance work has to parse them first.
    std::string lat;
    std::string lng;
  };
  struct LeafletData {
    // Signed, unlike the other ids in these rows: compared with one of them, a negative value
    // turns into a huge unsigned one.
    int64_t idx = 0;
    uint64_t eventId = 0;
    uint64_t totalCnt = 0;
    uint64_t keepCnt = 0;
    uint64_t earnLeafletCnt = 0;
    std::string lat;
    std::string lng;
    uint64_t serialNo = 0;
  };

  std::vector<EventData> eventList;
  std::vector<StoreData> storeList;
  std::vector<LeafletData> leafletList;
};
BOOST_DESCRIBE_STRUCT(GetMapDataResponse::EventData, (),
                      (id, storeId, bannerType, leafletGrade, img, title, contents, untilDate, leafletPoint,
                       earnLeaflet, pageUrl, duplication, recommendType))
BOOST_DESCRIBE_STRUCT(GetMapDataResponse::StoreData, (), (id, name, img, pageUrl, lat, lng))
BOOST_DESCRIBE_STRUCT(GetMapDataResponse::LeafletData, (),
                      (idx, eventId, totalCnt, keepCnt, earnLeafletCnt, lat, lng, serialNo))
BOOST_DESCRIBE_STRUCT(GetMapDataResponse, (ResponseBase), (eventList, storeList, leafletList))

}  // namespace Trovi::API
