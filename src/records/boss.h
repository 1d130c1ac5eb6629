#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/game.h"
#include "records/record_bases.h"

namespace Trovi::API {

struct GetBossEventListResponse : ResponseBase {
  enum class BossStatusType { ING, BE };

  struct BossData {
    uint64_t spot_idx = 0;
    std::string boss_store_name;
    std::string boss_store_address;
    std::string boss_monster_lat;
    std::string boss_monster_lng;
    uint16_t boss_monster_start_minute = 0;
    uint16_t boss_monster_end_minute = 0;

    bool operator==(const BossData&) const = default;
  };
  struct EventData {
    std::string boss_event_name;
    uint64_t boss_hp = 0;
    uint16_t boss_game_play_time = 0;
    uint16_t boss_grip_count = 0;
    std::string store_name;
    std::string store_logo_small;
    std::string store_logo_big;
    std::string store_event_present;
    std::string boss_event_present;
    uint64_t boss_evt_no = 0;
    uint32_t boss_event_radius = 0;
    uint64_t boss_monster_serialno = 0;
    std::string boss_event_start_date;
    std::string boss_event_end_date;
    uint64_t evt_rank = 0;
    uint64_t evt_rank_score = 0;
    uint8_t possible_ticket_count = 0;
    uint8_t limit_ticket_count = 0;
    uint8_t possible_payment_ticket_count = 0;
    uint8_t limit_payment_ticket_count = 0;
    std::vector<BossData> boss_data;
    std::string status;
    std::string store_event_reward_text;
  };

  std::vector<EventData> event_data;
};
BOOST_DESCRIBE_STRUCT(GetBossEventListResponse::BossData, (),
                      (spot_idx, boss_store_name, boss_store_address, boss_monster_lat, boss_monster_lng,
                       boss_monster_start_minute, boss_monster_end_minute))
BOOST_DESCRIBE_STRUCT(GetBossEventListResponse::EventData, (),
                      (boss_event_name, boss_hp, boss_game_play_time, boss_grip_count, store_name, store_logo_small,
                       store_logo_big, store_event_present, boss_event_present, boss_evt_no, boss_event_radius,
                       boss_monster_serialno, boss_event_start_date, boss_event_end_date, evt_rank, evt_rank_score,
                       possible_ticket_count, limit_ticket_count, possible_payment_ticket_count,
                       limit_payment_ticket_count, boss_data, status, store_event_reward_text))
BOOST_DESCRIBE_STRUCT(GetBossEventListResponse, (ResponseBase), (event_data))

struct GetBossEventRankListRequest : RequestBase {
  uint64_t boss_evt_no = 0;
};
BOOST_DESCRIBE_STRUCT(GetBossEventRankListRequest, (RequestBase), (boss_evt_no))

struct GetBossEventRankListResponse : ResponseBase {
  struct RankData {
    std::string mb_id;
    std::string mb_nick;
    uint64_t score = 0;
    uint64_t ranking = 0;
  };

  uint64_t boss_monster_serialno = 0;
  std::string store_image;
  std::string store_name;
  std::vector<RankData> ranking_data;
  RankData my_ranking_data;
};
BOOST_DESCRIBE_STRUCT(GetBossEventRankListResponse::RankData, (), (mb_id, mb_nick, score, ranking))
BOOST_DESCRIBE_STRUCT(GetBossEventRankListResponse, (ResponseBase),
                      (boss_monster_serialno, store_image, store_name, ranking_data, my_ranking_data))

struct StartBossEventGameRequest : RequestBase {
  uint64_t boss_evt_no = 0;
  uint64_t spot_idx = 0;
  std::string user_lat;
  std::string user_lng;
  uint8_t tutorial_flag = 0;
};
BOOST_DESCRIBE_STRUCT(StartBossEventGameRequest, (RequestBase),
                      (boss_evt_no, spot_idx, user_lat, user_lng, tutorial_flag))

using StartBossEventGameResponse = HuntStartResponse;

struct FinishedBossEventGameRequest : MultisectionRequestBase {
  std::string result;  // enciphered JSON, as Base64
  FormFile picture;
};
BOOST_DESCRIBE_STRUCT(FinishedBossEventGameRequest, (MultisectionRequestBase), (result, picture))

struct FinishedBossEventGameResponse : ResponseBase {
  uint32_t best_score = 0;
  uint32_t live_score = 0;
  uint32_t grip_count = 0;
  uint64_t my_rank = 0;
  int16_t my_rank_alter = 0;
  uint8_t game_distance_type = 0;
  uint8_t is_new_score = 0;
  uint16_t multiply_secondes = 0;  // so spelled on the wire
  uint16_t multiply_success = 0;
};
BOOST_DESCRIBE_STRUCT(FinishedBossEventGameResponse, (ResponseBase),
                      (best_score, live_score, grip_count, my_rank, my_rank_alter, game_distance_type, is_new_score,
                       multiply_secondes, multiply_success))

}  // namespace Trovi::API
