/*
 * Covers leaflets from the map to their use: listing those nearby, issuing one, spending it, and
 * paging through the history of leaflet points. The idx of a listed leaflet becomes the spot_idx
 * of the issue request. The history and issue replies both carry the member's point balance, so
 * either can refresh a balance on show.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/paging.h"
#include "records/record_bases.h"

namespace Trovi::API {

struct LeafletPointHistoryData {
  std::string date;
  // Text, unlike the numeric balance in the reply that holds this entry; parse it before doing
  // sums with it.
  std::string leaflet_point;
  std::string contents;
  uint8_t leaflet_point_status = 0;
};
BOOST_DESCRIBE_STRUCT(LeafletPointHistoryData, (), (date, leaflet_point, contents, leaflet_point_status))

struct GetLeafletPointHistoryRequest : RequestBase {
  std::string end_cursor;
  // One byte, so a page can ask for at most 255 entries; 300 would be cut to 44 on assignment.
  uint8_t limit = 0;
};
BOOST_DESCRIBE_STRUCT(GetLeafletPointHistoryRequest, (RequestBase), (end_cursor, limit))

struct GetLeafletPointHistoryResponse : ResponseBase {
  uint64_t my_leaflet_point = 0;
  PageInfoData page_info;
  std::vector<LeafletPointHistoryData> data;
};
BOOST_DESCRIBE_STRUCT(GetLeafletPointHistoryResponse, (ResponseBase), (my_leaflet_point, page_info, data))

struct GetRandomLeafletListRequest : RequestBase {
  std::string user_lat;
  std::string user_lng;
};
BOOST_DESCRIBE_STRUCT(GetRandomLeafletListRequest, (RequestBase), (user_lat, user_lng))

struct GetRandomLeafletListResponse : ResponseBase {
  struct LeafletData {
    // Signed like spot_idx in IssueLeafletRequest, so the id passes from the list to the request
    // without a change of sign or width.
    int64_t idx = 0;
    uint64_t eventId = 0;
    uint64_t totalCnt = 0;
    uint64_t keepCnt = 0;
    std::string lat;
    std::string lng;
  };

  std::vector<LeafletData> leafletList;
};
BOOST_DESCRIBE_STRUCT(GetRandomLeafletListResponse::LeafletData, (), (idx, eventId, totalCnt, keepCnt, lat, lng))
BOOST_DESCRIBE_STRUCT(GetRandomLeafletListResponse, (ResponseBase), (leafletList))

struct IssueLeafletRequest : RequestBase {
  int64_t spot_idx = 0;  // the leaflet's id
  uint64_t video_idx = 0;
};
BOOST_DESCRIBE_STRUCT(IssueLeafletRequest, (RequestBase), (spot_idx, video_idx))

struct IssueLeafletResponse : ResponseBase {
  uint64_t earn_leaflet_count = 0;
  std::string ad_delete;
  uint64_t event_idx = 0;
  std::string notice_msg;
  uint64_t my_leaflet_point = 0;
};
BOOST_DESCRIBE_STRUCT(IssueLeafletResponse, (ResponseBase),
                      (earn_leaflet_count, ad_delete, event_idx, notice_msg, my_leaflet_point))

struct UseLeafletRequest : RequestBase {
  // Text here, while LeafletData holds eventId as a number; convert it with std::to_string, which
  // gives "7" for 7.
  std::string event_id;
};
BOOST_DESCRIBE_STRUCT(UseLeafletRequest, (RequestBase), (event_id))

struct UseLeafletResponse : ResponseBase {
  uint64_t remaining_count = 0;
};
BOOST_DESCRIBE_STRUCT(UseLeafletResponse, (ResponseBase), (remaining_count))

}  // namespace Trovi::API
