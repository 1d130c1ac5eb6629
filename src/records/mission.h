#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/record_bases.h"

namespace Trovi::API {

struct MissionRequest : RequestBase {
  int32_t mission_id = 0;
};
BOOST_DESCRIBE_STRUCT(MissionRequest, (RequestBase), (mission_id))

// One record for starting and completing a mission, whose forms are the same, so that they cannot drift apart; the
// commands' own names are aliases of it.
using MissionStartRequest = MissionRequest;
using MissionCompleteRequest = MissionRequest;

struct GetMissionListResponse : ResponseBase {
  enum class SCENE_TYPE : uint16_t {
    NONE,
    BASKETBALL,
    FINDING_TOKEN,
    ARVIEW,
    WALLET,
    SHOPPING,
    FINDING_FRIENDS,
    FOLLOWING_FOLLOWER,
    MAX
  };

  struct MissionData {
    int32_t id = 0;
    std::string title;
    std::string subtitle;
    std::string method_contents;
    std::string reward_contents;
    std::string period;
    std::string reward_text;
    int32_t curr_count = 0;
    int32_t dest_count = 0;
    int32_t status = 0;  // 0 not joined, 1 under way, 2 reward waiting, else reward collected
    SCENE_TYPE scene_type = SCENE_TYPE::NONE;
  };

  std::vector<MissionData> mission_data;
};
BOOST_DESCRIBE_STRUCT(GetMissionListResponse::MissionData, (),
                      (id, title, subtitle, method_contents, reward_contents, period, reward_text, curr_count,
                       dest_count, status, scene_type))
BOOST_DESCRIBE_STRUCT(GetMissionListResponse, (ResponseBase), (mission_data))

struct MissionStartResponse : ResponseBase {
  int32_t status = 0;
};
BOOST_DESCRIBE_STRUCT(MissionStartResponse, (ResponseBase), (status))

struct MissionCompleteResponse : ResponseBase {
  int32_t status = 0;
  uint64_t my_leaflet_point = 0;
};
BOOST_DESCRIBE_STRUCT(MissionCompleteResponse, (ResponseBase), (status, my_leaflet_point))

struct GetAllMissionStatusResponse : ResponseBase {
  uint8_t status = 0;  // 1 lights the mission badge
};
BOOST_DESCRIBE_STRUCT(GetAllMissionStatusResponse, (ResponseBase), (status))

}  // namespace Trovi::API
