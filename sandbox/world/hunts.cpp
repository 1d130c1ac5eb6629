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

int64_t LoggedDamage(const Json& result) {
  for (const char* log : {"game_attack_count_logs", "game_attack_damage_logs", "game_node_time_logs"}) {
    if (!result.value(log, Json()).is_array()) throw InvalidResult();
  }
  int64_t sum = 0;
  for (const Json& damage : result["game_attack_damage_logs"]) {
    if (!damage.is_number_integer()) throw InvalidResult();
    sum += damage.get<int32_t>();
  }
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

FinishedHunt CloseHunt(World& world, Json& member, const std::string& kind, const Json& result) {
  const Json hunt = member.value("hunt", Json());
  if (!hunt.is_object() || hunt.at("kind") != kind || hunt.at("id") != result.value("game_session_id", Json())) {
    throw Refusal{"invalid_session", "이미 끝난 사냥입니다."};
  }
  member.erase("hunt");

  const FinishedHunt finished{hunt, QuarryOf(world, hunt.at("serialno")),
                              result.value("game_status", Json()) == kStatusCaught, LoggedDamage(result)};
  if (finished.won && finished.damage < finished.quarry.hp) throw InvalidResult();
  return finished;
}

}  // namespace sandbox
