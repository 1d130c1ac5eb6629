#pragma once

#include <cstdint>
#include <string>

#include "records/record_bases.h"
#include "records/vip_info.h"

namespace Trovi::API {

// The reply to something that counts towards the next VIP grade.
struct VipResponse : ResponseBase {
  // Each such reply's own name for the one VIP record, so that their counters cannot drift apart.
  using VipInfoData = API::VipInfoData;

  VipInfoData vip_info;
};
BOOST_DESCRIBE_STRUCT(VipResponse, (ResponseBase), (vip_info))

struct GameResultRequest : RequestBase {
  std::string result;  // enciphered JSON, as Base64 and not escaped
};
BOOST_DESCRIBE_STRUCT(GameResultRequest, (RequestBase), (result))

// One record for the commands that report a game's result, whose forms are the same, so that they cannot drift apart;
// the commands' own names are aliases of it.
using FinishedDailyMonsterRequest = GameResultRequest;
using FinishedHuntingRequset = GameResultRequest;
using FinishMonsterHuntRequset = GameResultRequest;
using SaveGameResultRequest = GameResultRequest;
using SaveGameResultResponse = ResponseBase;  // no fields of its own

// What the AR hunt needs to begin.
struct HuntStartResponse : VipResponse {
  std::string game_session_id;
  uint32_t serialno = 0;
  std::string monster_lat;
  std::string monster_lng;
};
BOOST_DESCRIBE_STRUCT(HuntStartResponse, (VipResponse), (game_session_id, serialno, monster_lat, monster_lng))

}  // namespace Trovi::API
