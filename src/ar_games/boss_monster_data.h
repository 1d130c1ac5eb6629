#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "boost/describe.hpp"

namespace Trovi {

// One boss monster's game settings, field for field as the boss table row and its three phases' balance rows give
// them.
struct BossMonsterData {
  // The attack pattern, timing and grade windows of one phase.
  struct PhaseData {
    std::vector<uint8_t> node_index_list;
    std::vector<uint8_t> counter_list;
    std::vector<uint8_t> counter_anim_list;
    uint16_t hit_time = 0;
    uint16_t hit_delay_time = 0;
    uint8_t perfect_min_value = 0;
    uint8_t perfect_max_value = 0;
    uint8_t great_min_value = 0;
    uint8_t great_max_value = 0;
    uint8_t good_min_value = 0;
    uint8_t good_max_value = 0;
  };

  uint64_t monster_no = 0;
  uint32_t hp = 0;
  uint8_t phase1_hp_value = 0;
  PhaseData phase1_balance_data;
  uint8_t phase2_hp_value = 0;
  PhaseData phase2_balance_data;
  uint8_t phase3_hp_value = 0;
  PhaseData phase3_balance_data;
  uint16_t game_play_time_value = 0;
  uint16_t counter_damage = 0;
  std::string boss_monster_lat;
  std::string boss_monster_lng;
  std::string target_image_name;
  int32_t lp = 0;
};
BOOST_DESCRIBE_STRUCT(BossMonsterData::PhaseData, (),
                      (node_index_list, counter_list, counter_anim_list, hit_time, hit_delay_time, perfect_min_value,
                       perfect_max_value, great_min_value, great_max_value, good_min_value, good_max_value))
BOOST_DESCRIBE_STRUCT(BossMonsterData, (),
                      (monster_no, hp, phase1_hp_value, phase1_balance_data, phase2_hp_value, phase2_balance_data,
                       phase3_hp_value, phase3_balance_data, game_play_time_value, counter_damage, boss_monster_lat,
                       boss_monster_lng, target_image_name, lp))

}  // namespace Trovi
