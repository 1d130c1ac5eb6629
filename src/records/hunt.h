/*
 * Describes the traffic of the monster hunts: the belt and map listings, the start of a hunt and
 * what its end brings. The three replies that start a hunt derive from HuntStartResponse, which
 * adds the session and the monster's place to the VIP counters, so code that begins a hunt can
 * take any of them by that base. The finish requests are aliases in game.h of one enciphered
 * result record, while the replies to them are declared here.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/coupon.h"
#include "records/game.h"
#include "records/record_bases.h"

namespace Trovi::API {

struct GetBeltDataRequest : RequestBase {
  uint64_t bt_idx = 0;
};
BOOST_DESCRIBE_STRUCT(GetBeltDataRequest, (RequestBase), (bt_idx))

struct GetBeltDataResponse : ResponseBase {
  std::string belt_data;
};
BOOST_DESCRIBE_STRUCT(GetBeltDataResponse, (ResponseBase), (belt_data))

struct RandomMonsterBeltListResponse : ResponseBase {
  struct BeltData {
    std::string monster_name;
    std::string lp_string;
  };

  int32_t belt_index = 0;
  std::vector<BeltData> belt_list;
};
// A nested type needs a description of its own, or a walk that reaches belt_list finds elements it
// cannot look into. It stands at namespace scope under the qualified name, where
// argument-dependent lookup finds it.
BOOST_DESCRIBE_STRUCT(RandomMonsterBeltListResponse::BeltData, (), (monster_name, lp_string))
BOOST_DESCRIBE_STRUCT(RandomMonsterBeltListResponse, (ResponseBase), (belt_index, belt_list))

struct StartDailyMonsterRequset : RequestBase {
  // Text here, while the daily monster list of GetLoadDataResponse holds mileage_point as int32_t,
  // so a value from there is converted first: 500 goes out as "500".
  std::string mileage_point;
  uint8_t flag = 0;
};
BOOST_DESCRIBE_STRUCT(StartDailyMonsterRequset, (RequestBase), (mileage_point, flag))

struct StartDailyMonsterResponse : HuntStartResponse {
  uint8_t monster_type = 0;
};
// The bases form a chain: HuntStartResponse names VipResponse, which names ResponseBase. Naming
// the nearest one is enough for a walk to reach game_session_id and vip_info too.
BOOST_DESCRIBE_STRUCT(StartDailyMonsterResponse, (HuntStartResponse), (monster_type))

struct FinishedDailyMonsterResponse : ResponseBase {
  uint32_t mb_leaflet_point = 0;
};
BOOST_DESCRIBE_STRUCT(FinishedDailyMonsterResponse, (ResponseBase), (mb_leaflet_point))

struct GetHuntInfoRequest : RequestBase {
  uint8_t player_data_request = 0;
  uint8_t monster_data_request = 0;
};
BOOST_DESCRIBE_STRUCT(GetHuntInfoRequest, (RequestBase), (player_data_request, monster_data_request))

struct GetHuntInfoResponse : ResponseBase {
  struct PlayerData {
    uint64_t serialno = 0;
    uint32_t attack_power_min = 0;
    uint32_t attack_power_max = 0;
    uint16_t good_value = 0;
    uint16_t great_value = 0;
    uint16_t perfect_value = 0;
    uint8_t perfect_combo_count = 0;
    uint16_t perfect_combo_value = 0;
    uint16_t counter_damage_value = 0;
  };
  struct MonsterData {
    uint64_t serialno = 0;
    std::string name;
    std::string pin_name;
    std::string prefab_name;
  };

  // These two have the names and width of the versions in CheckDataVersionRequest, so they can be
  // copied there without conversion.
  uint64_t player_data_version = 0;
  uint64_t monster_data_version = 0;
  std::vector<PlayerData> player_data_arr;
  std::vector<MonsterData> monster_data_arr;
};
BOOST_DESCRIBE_STRUCT(GetHuntInfoResponse::PlayerData, (),
                      (serialno, attack_power_min, attack_power_max, good_value, great_value, perfect_value,
                       perfect_combo_count, perfect_combo_value, counter_damage_value))
BOOST_DESCRIBE_STRUCT(GetHuntInfoResponse::MonsterData, (), (serialno, name, pin_name, prefab_name))
BOOST_DESCRIBE_STRUCT(GetHuntInfoResponse, (ResponseBase),
                      (player_data_version, monster_data_version, player_data_arr, monster_data_arr))

struct GetBonusLPResponse : ResponseBase {
  uint32_t bonus_leaflet_point = 0;
};
BOOST_DESCRIBE_STRUCT(GetBonusLPResponse, (ResponseBase), (bonus_leaflet_point))

struct GetRandomMonsterRequest : RequestBase {
  // Signed and 64 bits wide like monster_idx in SummonMonsterData, so an index from the map passes
  // through unchanged. An unsigned type on one side would turn -1 into 18446744073709551615.
  int64_t monster_idx = 0;
  // As text, a coordinate keeps its digits exactly. A float near 37 moves in steps of about
  // 0.0000038, so parse into a double where the value is needed for sums.
  std::string user_lat;
  std::string user_lng;
};
BOOST_DESCRIBE_STRUCT(GetRandomMonsterRequest, (RequestBase), (monster_idx, user_lat, user_lng))

struct GetRandomMonsterResponse : HuntStartResponse {
  uint8_t monster_type = 0;
  int32_t mb_mileage = 0;
  uint8_t is_coupon = 0;
  // Held by value, so it exists whether or not a coupon came. Its presence proves nothing;
  // is_coupon is the separate flag beside it.
  CouponInfoData coupon_info;
};
BOOST_DESCRIBE_STRUCT(GetRandomMonsterResponse, (HuntStartResponse), (monster_type, mb_mileage, is_coupon, coupon_info))

struct RenewalMonsterPositionRequest : RequestBase {
  std::string user_lat;
  std::string user_lng;
  uint8_t type = 0;  // 1 pays for a respawn now, 0 only refreshes
};
BOOST_DESCRIBE_STRUCT(RenewalMonsterPositionRequest, (RequestBase), (user_lat, user_lng, type))

struct RenewalMonsterPositionResponse : ResponseBase {
  struct SummonMonsterData {
    int64_t monster_idx = 0;
    std::string lat;
    std::string lng;
    uint8_t is_status = 0;
    uint64_t serialno = 0;
  };

  std::vector<SummonMonsterData> summon_random_monster;
  // Unsigned, so a countdown must stop at zero by comparing first: 5 - 6 would wrap to 4294967295.
  uint32_t remainder_regen_time = 0;
};
BOOST_DESCRIBE_STRUCT(RenewalMonsterPositionResponse::SummonMonsterData, (),
                      (monster_idx, lat, lng, is_status, serialno))
BOOST_DESCRIBE_STRUCT(RenewalMonsterPositionResponse, (ResponseBase), (summon_random_monster, remainder_regen_time))

struct StartMonsterHuntRequest : RequestBase {
  // Wider than the int32_t belt_index of RandomMonsterBeltListResponse, so a value from there
  // widens without loss, while going back needs a range check.
  int64_t index = 0;  // on the belt
  std::string user_lat;
  std::string user_lng;
  uint8_t tutorial_flag = 0;
};
BOOST_DESCRIBE_STRUCT(StartMonsterHuntRequest, (RequestBase), (index, user_lat, user_lng, tutorial_flag))

struct StartMonsterHuntResponse : HuntStartResponse {
  uint8_t monster_type = 0;
  int32_t mb_mileage = 0;
};
BOOST_DESCRIBE_STRUCT(StartMonsterHuntResponse, (HuntStartResponse), (monster_type, mb_mileage))

struct FinishMonsterHuntResponse : ResponseBase {
  uint8_t is_coupon = 0;
  CouponInfoData coupon_info;
  // 64 bits wide, while the daily hunt's mb_leaflet_point has 32; code that serves both replies
  // should hold points in uint64_t.
  uint64_t increase_leaflet_point = 0;
};
BOOST_DESCRIBE_STRUCT(FinishMonsterHuntResponse, (ResponseBase), (is_coupon, coupon_info, increase_leaflet_point))

}  // namespace Trovi::API
