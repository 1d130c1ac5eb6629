/*
 * Carries what the map and the event screens show: events, tokens and monsters around a point, a
 * store's products, token spots, token counts and sectors. The usual path runs from the range
 * query, whose tokens carry store, event and spot numbers, to the product query, which takes those
 * same three. Some replies mark the kind of an entry with a word, and the constants beside them
 * give the spelling to compare with. Nested types of one name, such as the two called TokenData,
 * are separate records with different fields.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/record_bases.h"

namespace Trovi::API {

struct GetAllStoreEventDatasResponse : ResponseBase {
  // Static constants belong to the type, not to a reply, and are absent from the description, so a
  // walk over the fields does not meet them.
  static constexpr std::string_view OBJECT_TOKEN = "Object_Token";
  static constexpr std::string_view AR_TOKEN = "AR_Token";
  static constexpr std::string_view MONSTER = "Monster";
  // Contains MONSTER as a part, so test event_type with == and not with a search: looking for
  // "Monster" inside the text would match both kinds. The comparison also minds letter case.
  static constexpr std::string_view BOSS_MONSTER = "Boss_Monster";

  struct ListData {
    uint64_t evt_idx = 0;
    std::string event_type;  // one of the words above
    std::string store_name;
    std::string store_logo;
    std::string event_image;
    std::string event_start_date;
    std::string event_end_date;
    std::string event_title;
    std::string event_contents;
    std::string event_notice_url;
    std::string st_origin_logo;
  };

  std::vector<ListData> list;
};
BOOST_DESCRIBE_STRUCT(GetAllStoreEventDatasResponse::ListData, (),
                      (evt_idx, event_type, store_name, store_logo, event_image, event_start_date, event_end_date,
                       event_title, event_contents, event_notice_url, st_origin_logo))
BOOST_DESCRIBE_STRUCT(GetAllStoreEventDatasResponse, (ResponseBase), (list))

struct GetRangeMapDataRequest : RequestBase {
  // Longitude comes first here, while the hunt requests put latitude first. Both are strings, so
  // swapped values compile without complaint; assign them by name.
  std::string centerLng;
  std::string centerLat;
};
BOOST_DESCRIBE_STRUCT(GetRangeMapDataRequest, (RequestBase), (centerLng, centerLat))

struct GetRangeMapDataResponse : ResponseBase {
  static constexpr std::string_view DEFAULT_TOKEN = "DEFAULT";
  static constexpr std::string_view STORE_TOKEN = "STORE";
  // Begins with STORE_TOKEN and ends with DEFAULT_TOKEN, so a prefix or substring test would
  // confuse the three words; compare the whole text.
  static constexpr std::string_view STORE_DEFAULT = "STORE_DEFAULT";

  struct TokenData {
    // This number and the two below have the names and types of the fields in
    // GetStoreProductListRequest, so a chosen token fills that request by plain copying.
    uint64_t st_no = 0;
    uint64_t evt_idx = 0;
    uint64_t spot_idx = 0;
    std::string imgUrl;
    std::string lng;
    std::string lat;
    int32_t distance = 0;
    std::string st_evt_type;  // one of the words above
    std::string mb_id;        // the member who placed it, if one did
    std::string mb_profile_image;
  };
  struct MonsterData {
    uint64_t evt_idx = 0;
    uint64_t idx = 0;
    uint64_t serialNo = 0;
    uint64_t balance_serialno = 0;
    // Longitude precedes latitude here and in TokenData, but in TokenSpotData latitude comes
    // first, so positional initialisation cannot be carried over from one to the other.
    std::string lng;
    std::string lat;
    std::string store_logo;
  };
  struct EventData {
    // A signed 32-bit number, while tokens and monsters hold evt_idx as uint64_t. Comparing the
    // two converts this one to unsigned: 42 still equals 42, but -1 becomes 18446744073709551615.
    int32_t evt_idx = 0;
    std::string evt_name;
    std::string evt_contents;
    uint8_t leaflet_gain_type = 0;
  };

  std::vector<TokenData> tokenData;
  std::vector<MonsterData> monsterData;
  std::vector<EventData> eventData;
};
BOOST_DESCRIBE_STRUCT(GetRangeMapDataResponse::TokenData, (),
                      (st_no, evt_idx, spot_idx, imgUrl, lng, lat, distance, st_evt_type, mb_id, mb_profile_image))
BOOST_DESCRIBE_STRUCT(GetRangeMapDataResponse::MonsterData, (),
                      (evt_idx, idx, serialNo, balance_serialno, lng, lat, store_logo))
BOOST_DESCRIBE_STRUCT(GetRangeMapDataResponse::EventData, (), (evt_idx, evt_name, evt_contents, leaflet_gain_type))
BOOST_DESCRIBE_STRUCT(GetRangeMapDataResponse, (ResponseBase), (tokenData, monsterData, eventData))

struct GetStoreProductListRequest : RequestBase {
  uint64_t st_no = 0;
  uint64_t evt_idx = 0;
  uint64_t spot_idx = 0;
};
BOOST_DESCRIBE_STRUCT(GetStoreProductListRequest, (RequestBase), (st_no, evt_idx, spot_idx))

struct GetStoreProductListResponse : ResponseBase {
  struct ProductData {
    uint64_t tk_prd_idx = 0;
    uint64_t st_prd_idx = 0;
    std::string st_prd_name;
    std::string st_prd_symbol;
    std::string st_prd_remainder_token;
    std::string st_prd_img_name;
    std::string st_prd_max_token;
  };

  // The reply has the same three numbers as its request, so a caller with several queries under
  // way can tell which store, event and spot an answer is for.
  uint64_t st_no = 0;
  uint64_t evt_idx = 0;
  uint64_t spot_idx = 0;
  std::string event_start_date;
  std::string event_end_date;
  std::string st_img_dataset;
  // Starts empty, so a store without products needs no special case in a loop over the list.
  std::vector<ProductData> product_list;
};
BOOST_DESCRIBE_STRUCT(GetStoreProductListResponse::ProductData, (),
                      (tk_prd_idx, st_prd_idx, st_prd_name, st_prd_symbol, st_prd_remainder_token, st_prd_img_name,
                       st_prd_max_token))
BOOST_DESCRIBE_STRUCT(GetStoreProductListResponse, (ResponseBase),
                      (st_no, evt_idx, spot_idx, event_start_date, event_end_date, st_img_dataset, product_list))

struct EntryEventRequest : RequestBase {
  uint64_t event_id = 0;
};
BOOST_DESCRIBE_STRUCT(EntryEventRequest, (RequestBase), (event_id))

struct GetTokenSpotListRequest : RequestBase {
  std::string token_type;
};
BOOST_DESCRIBE_STRUCT(GetTokenSpotListRequest, (RequestBase), (token_type))

struct GetTokenSpotListResponse : ResponseBase {
  struct TokenSpotData {
    // Signed, while spot_idx in the range reply is unsigned; cast one side before comparing the
    // two.
    int64_t idx = 0;
    uint64_t storeId = 0;
    std::string tokenType;
    std::string lat;
    std::string lng;
    std::string imgurl;
  };

  std::vector<TokenSpotData> tokenSpotList;
};
BOOST_DESCRIBE_STRUCT(GetTokenSpotListResponse::TokenSpotData, (), (idx, storeId, tokenType, lat, lng, imgurl))
BOOST_DESCRIBE_STRUCT(GetTokenSpotListResponse, (ResponseBase), (tokenSpotList))

struct GetTokenRemainderResponse : ResponseBase {
  // Both totals are text, so adding them with + would join them: "10" and "5" give "105". Parse
  // them first.
  std::string total_token_count;
  std::string total_issue_token_count;
};
BOOST_DESCRIBE_STRUCT(GetTokenRemainderResponse, (ResponseBase), (total_token_count, total_issue_token_count))

struct GetStoreRemainderTokenRequest : RequestBase {
  uint64_t st_no = 0;
};
BOOST_DESCRIBE_STRUCT(GetStoreRemainderTokenRequest, (RequestBase), (st_no))

struct GetStoreRemainderTokenResponse : ResponseBase {
  struct TokenData {
    std::string symbol;
    // Numbers here, unlike the text totals of GetTokenRemainderResponse. They are unsigned, so a
    // difference taken the wrong way round wraps: 3 - 4 gives 18446744073709551615.
    uint64_t total_token = 0;
    uint64_t remainder_token = 0;
    uint64_t issue_token = 0;
  };

  std::vector<TokenData> tokens;
};
BOOST_DESCRIBE_STRUCT(GetStoreRemainderTokenResponse::TokenData, (),
                      (symbol, total_token, remainder_token, issue_token))
BOOST_DESCRIBE_STRUCT(GetStoreRemainderTokenResponse, (ResponseBase), (tokens))

struct GetSectorListResponse : ResponseBase {
  struct SectorData {
    std::string st_evt_title;
    std::string sector_user_name;
    std::string sector_reward_text;
    std::string st_evt_start_date;
    std::string st_evt_end_date;
    std::string sector_image;
    std::string symbols;
    // Text like the other coordinates in these records, so parse it before placing the sector on a
    // map, and allow for an empty string, which is the default.
    std::string st_spot_lat;
    std::string st_spot_lng;
  };

  std::string notice_text;
  std::vector<SectorData> datas;
};
// The nested record is described apart from the reply, so a field added to SectorData belongs in
// this list and not in the reply's.
BOOST_DESCRIBE_STRUCT(GetSectorListResponse::SectorData, (),
                      (st_evt_title, sector_user_name, sector_reward_text, st_evt_start_date, st_evt_end_date,
                       sector_image, symbols, st_spot_lat, st_spot_lng))
BOOST_DESCRIBE_STRUCT(GetSectorListResponse, (ResponseBase), (notice_text, datas))

}  // namespace Trovi::API
