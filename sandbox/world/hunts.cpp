#include "world/hunts.h"

#include <algorithm>

#include "base/refusal.h"
#include "world/progress.h"
#include "world/tables.h"

namespace sandbox {
namespace {

constexpr int64_t kFirstBossNumber = 100000;
constexpr int64_t kStatusCaught = 2;

const Json& MonsterRow(World& world, const std::string& table, int64_t serialno) {
  const Json* row = TableRow(world, table, serialno);
  if (!row) throw Refusal{"monster_empty", "이미 사라진 몬스터입니다."};
  return *row;
}

Refusal InvalidResult() { return {"invalid_result", "사냥 결과를 확인할 수 없습니다."}; }

// The most that one logged hit can take: the strongest attack at the best percentage of the player's table, for each
// node of the longest counter attack, which is logged as one hit.
int64_t StrongestHit(World& world) {
  int64_t most = 0;
  for (const Json& player : TableRows(world, "PlayerDataTable")) {
    int64_t percent = 0;
    for (const char* key :
         {"good_value", "great_value", "perfect_value", "perfect_combo_value", "counter_damage_value"}) {
      percent = std::max(percent, player.value(key, int64_t{0}));
    }
    most = std::max(most, player.at("attack_power_max").get<int64_t>() * percent / 100);
  }
  size_t nodes = 1;
  for (const Json& row : TableRows(world, "BossMonsterBalancingDataTable")) {
    nodes = std::max(nodes, row.value("counterlist", Json::array()).size());
  }
  return most * static_cast<int64_t>(nodes);
}

// Judged by the tables, not by the phone's word: no hit beyond the strongest one, and no more damage in all than the
// monster's HP and the hit that ended it.
int64_t LoggedDamage(World& world, const Json& result, const Quarry& quarry) {
  for (const char* log : {"game_attack_count_logs", "game_attack_damage_logs", "game_node_time_logs"}) {
    if (!result.value(log, Json()).is_array()) throw InvalidResult();
  }
  const int64_t strongest = StrongestHit(world);
  int64_t sum = 0;
  for (const Json& damage : result["game_attack_damage_logs"]) {
    if (!damage.is_number_integer() || damage.get<int64_t>() < 0 || damage.get<int64_t>() > strongest) {
      throw InvalidResult();
    }
    sum += damage.get<int64_t>();
  }
  if (sum > quarry.hp + strongest) throw InvalidResult();
  return sum;
}

}  // namespace

Quarry QuarryOf(World& world, int64_t serialno) {
  const bool boss = serialno >= kFirstBossNumber;
  const Json& row = MonsterRow(world, boss ? "BossMonsterDataTable" : "MonsterBalancingDataTable", serialno);
  const Json& kind = MonsterRow(world, "MonsterDataTable", row.at(boss ? "monsterno" : "monster_no"));
  return {boss ? 2 : 1, kind.at("name"), row.at("hp"), row.at("lp"), row.at(boss ? "batteryvalue" : "battery_value")};
}

void EarnHuntMileage(World& world, Json& member) {
  const int64_t earned = world.Content("rules").at("hunt_mileage");
  member["mileage"] = std::min(kMaxMileage, member.at("mileage").get<int64_t>() + earned);
}

Json OpenHunt(World& world, Json& member, Json hunt) {
  const Quarry quarry = QuarryOf(world, hunt.at("serialno"));
  hunt["id"] = RandomHex(12);
  member["hunt"] = hunt;
  CountActivity(world, member, "monster_hunting");
  return {{"game_session_id", hunt["id"]}, {"serialno", hunt["serialno"]},  {"monster_type", quarry.type},
          {"monster_lat", hunt.at("lat")}, {"monster_lng", hunt.at("lng")}, {"vip_info", member.at("vip_info")}};
}

std::string OpenHuntId(const Json& member) {
  const Json& hunt = member.value("hunt", Json());
  return hunt.is_object() ? hunt.value("id", "") : "";
}

FinishedHunt CloseHunt(World& world, Json& member, const std::string& kind, const Json& result) {
  const Json hunt = member.value("hunt", Json());
  if (!hunt.is_object() || hunt.at("kind") != kind || hunt.at("id") != result.value("game_session_id", Json())) {
    throw Refusal{"invalid_session", "이미 끝난 사냥입니다."};
  }
  member.erase("hunt");

  const Quarry quarry = QuarryOf(world, hunt.at("serialno"));
  const FinishedHunt finished{hunt, quarry, result.value("game_status", Json()) == kStatusCaught,
                              LoggedDamage(world, result, quarry)};
  if (finished.won && finished.damage < finished.quarry.hp) throw InvalidResult();
  return finished;
}

}  // namespace sandbox
