#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/tables/data_table_base.h"

namespace Trovi {

// One kind of monster.
struct MonsterDataTable : DataTableBase {
  static constexpr TableInfo kTable{"MonsterDataTable", "monster_data_version", "monster_data_arr"};

  uint64_t serialno = 0;
  std::string name;
  std::string pin_name;     // a sprite of UIMonsterPin
  std::string prefab_name;  // its folder under Character/, and a sprite of UIMonsterIcon
};
BOOST_DESCRIBE_STRUCT(MonsterDataTable, (), (serialno, name, pin_name, prefab_name))

// The balance of one normal hunt. The grade bands are in percent of the attack window.
struct MonsterBalancingDataTable : DataTableBase {
  static constexpr TableInfo kTable{"MonsterBalancingDataTable", "monster_balance_version", "monster_balance_data"};

  uint64_t serialno = 0;
  uint64_t monster_no = 0;  // key of MonsterDataTable
  uint32_t lp = 0;
  uint32_t hp = 0;
  uint16_t hit_time = 0;        // milliseconds
  uint16_t hit_delay_time = 0;  // milliseconds
  uint8_t perfect_min_value = 0;
  uint8_t perfect_max_value = 0;
  uint8_t great_min_value = 0;
  uint8_t great_max_value = 0;
  uint8_t good_min_value = 0;
  uint8_t good_max_value = 0;
  uint16_t game_play_time_value = 0;  // seconds
  uint8_t battery_value = 0;
};
BOOST_DESCRIBE_STRUCT(MonsterBalancingDataTable, (),
                      (serialno, monster_no, lp, hp, hit_time, hit_delay_time, perfect_min_value, perfect_max_value,
                       great_min_value, great_max_value, good_min_value, good_max_value, game_play_time_value,
                       battery_value))

// One boss. Each phase has a bound, in percent of `hp`, and a key of BossMonsterBalancingDataTable.
struct BossMonsterDataTable : DataTableBase {
  static constexpr TableInfo kTable{"BossMonsterDataTable", "boss_monster_data_version", "boss_monster_data"};

  uint64_t serialno = 0;
  uint64_t monsterno = 0;  // key of MonsterDataTable
  uint32_t hp = 0;
  uint8_t phase1hpvalue = 0;
  uint64_t phase1balanceno = 0;
  uint8_t phase2hpvalue = 0;
  uint64_t phase2balanceno = 0;
  uint8_t phase3hpvalue = 0;
  uint64_t phase3balanceno = 0;
  uint16_t gameplaytimevalue = 0;  // seconds
  uint16_t counterdamage = 0;      // seconds that a counter-attack costs the player
  std::string targetimagevame;     // spelt so by the server
  uint32_t lp = 0;
  uint8_t batteryvalue = 0;
};
BOOST_DESCRIBE_STRUCT(BossMonsterDataTable, (),
                      (serialno, monsterno, hp, phase1hpvalue, phase1balanceno, phase2hpvalue, phase2balanceno,
                       phase3hpvalue, phase3balanceno, gameplaytimevalue, counterdamage, targetimagevame, lp,
                       batteryvalue))

// The attack pattern and timing of one boss phase.
struct BossMonsterBalancingDataTable : DataTableBase {
  static constexpr TableInfo kTable{"BossMonsterBalancingDataTable", "boss_monster_balancing_data_version",
                                    "boss_monster_balancing_data"};

  uint64_t serialno = 0;
  std::vector<uint8_t> nodeindexlist;
  std::vector<uint8_t> counterlist;      // attacks until each counter-attack, in a cycle, where 0 means none
  std::vector<uint8_t> counteranimlist;  // one is drawn at random for each counter-attack
  uint16_t hittime = 0;                  // milliseconds
  uint16_t hitdelaytime = 0;             // milliseconds
  uint8_t perfectminvalue = 0;
  uint8_t perfectmaxvalue = 0;
  uint8_t greatminvalue = 0;
  uint8_t greatmaxvalue = 0;
  uint8_t goodminvalue = 0;
  uint8_t goodmaxvalue = 0;
};
BOOST_DESCRIBE_STRUCT(BossMonsterBalancingDataTable, (),
                      (serialno, nodeindexlist, counterlist, counteranimlist, hittime, hitdelaytime, perfectminvalue,
                       perfectmaxvalue, greatminvalue, greatmaxvalue, goodminvalue, goodmaxvalue))

// The player's battle values. Only row 1 is used.
struct PlayerDataTable : DataTableBase {
  static constexpr TableInfo kTable{"PlayerDataTable", "player_data_version", "player_data_arr"};

  uint64_t serialno = 0;
  uint32_t attack_power_min = 0;
  uint32_t attack_power_max = 0;  // inclusive
  uint16_t good_value = 0;
  uint16_t great_value = 0;
  uint16_t perfect_value = 0;
  uint8_t perfect_combo_count = 0;   // PERFECT hits in a row that make a critical hit
  uint16_t perfect_combo_value = 0;  // its damage, in percent of the attack power
  uint16_t counter_damage_value = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerDataTable, (),
                      (serialno, attack_power_min, attack_power_max, good_value, great_value, perfect_value,
                       perfect_combo_count, perfect_combo_value, counter_damage_value))

}  // namespace Trovi
