#pragma once

#include <cstdint>
#include <string>

#include "records/record_bases.h"
#include "records/vip_info.h"

namespace Trovi::API {

// The reply to something that counts towards the next VIP grade.
struct VipResponse : ResponseBase {
  VipInfoData vip_info;
};
BOOST_DESCRIBE_STRUCT(VipResponse, (ResponseBase), (vip_info))

struct GameResultRequest : RequestBase {
  std::string result;  // enciphered JSON, as Base64 and not escaped
};
BOOST_DESCRIBE_STRUCT(GameResultRequest, (RequestBase), (result))

// What the AR hunt needs to begin.
struct HuntStartResponse : VipResponse {
  std::string game_session_id;
  uint32_t serialno = 0;
  std::string monster_lat;
  std::string monster_lng;
};
BOOST_DESCRIBE_STRUCT(HuntStartResponse, (VipResponse), (game_session_id, serialno, monster_lat, monster_lng))

}  // namespace Trovi::API
