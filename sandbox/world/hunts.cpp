#include "world/hunts.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/refusal.h"
#include "world/progress.h"
#include "world/tables.h"

namespace sandbox {
namespace {

constexpr int64_t kFirstBossNumber = 100000;
constexpr int64_t kStatusCaught = 2;
constexpr int64_t kBossType = 2;

const Json& MonsterRow(World& world, const std::string& table, int64_t serialno) {
  const Json* row = TableRow(world, table, serialno);
  if (!row) throw Refusal{"monster_empty", "이미 사라진 몬스터입니다."};
  return *row;
}

// Judged once the hunt is closed, which its session stays.
Refusal InvalidResult() {
  return {.result = "invalid_result", .text = "사냥 결과를 확인할 수 없습니다.", .stands = true};
}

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

// How a boss's or a normal monster's markers run: the soonest a tap can deal damage after its marker comes out, and
// the wait before the next one. A boss takes the quickest of its phases.
struct MarkerPace {
  double soonestHit = 0;
  double delay = 0;
  int phaseChanges = 0;
};

MarkerPace PaceOf(const Json& row, const char* hitTime, const char* delay, const std::vector<const char*>& windows) {
  int64_t soonest = 100;
  for (const char* window : windows) soonest = std::min(soonest, row.value(window, int64_t{0}));
  const double seconds = row.value(hitTime, int64_t{0}) * 0.001;
  return {seconds * static_cast<double>(soonest) * 0.01, row.value(delay, int64_t{0}) * 0.001};
}

MarkerPace PaceOfHunt(World& world, const Quarry& quarry, int64_t serialno) {
  if (quarry.type != kBossType) {
    return PaceOf(MonsterRow(world, "MonsterBalancingDataTable", serialno), "hit_time", "hit_delay_time",
                  {"good_min_value", "great_min_value", "perfect_min_value"});
  }
  const Json& boss = MonsterRow(world, "BossMonsterDataTable", serialno);
  std::optional<MarkerPace> quickest;
  for (const char* phase : {"phase1balanceno", "phase2balanceno", "phase3balanceno"}) {
    const Json* row = TableRow(world, "BossMonsterBalancingDataTable", boss.value(phase, int64_t{0}));
    if (!row) continue;
    const MarkerPace pace =
        PaceOf(*row, "hittime", "hitdelaytime", {"goodminvalue", "greatminvalue", "perfectminvalue"});
    if (!quickest) {
      quickest = pace;
      continue;
    }
    quickest->soonestHit = std::min(quickest->soonestHit, pace.soonestHit);
    quickest->delay = std::min(quickest->delay, pace.delay);
    ++quickest->phaseChanges;
  }
  return quickest.value_or(MarkerPace{});
}

// The least battle time in which the logged hits can have been dealt: markers come out one at a time, a tap deals
// damage only inside its marker's windows, and the next marker waits out the hit delay, which a phase change may
// swallow.
double ShortestBattle(World& world, const Json& result, const Quarry& quarry, int64_t serialno) {
  const auto& damage = result.at("game_attack_damage_logs");
  const auto hits = static_cast<int>(std::ranges::count_if(damage, [](const Json& each) { return each != 0; }));
  if (hits == 0) return 0;
  const MarkerPace pace = PaceOfHunt(world, quarry, serialno);
  return hits * pace.soonestHit + std::max(0, hits - 1 - pace.phaseChanges) * pace.delay;
}

// Before the first marker: a normal hunt's reward notice (1 s, then at least 3 s) and countdown (6 s), a boss's
// countdown alone. Both run in game time, which a tutorial stops and never hurries.
double LeadIn(const Quarry& quarry) { return quarry.type == kBossType ? 6 : 10; }

// The server's clock counts whole seconds, so a real span can read up to one second short.
void RequireTimeFor(World& world, const Json& hunt, double seconds) {
  const int64_t elapsed = world.Now() - hunt.value("started", int64_t{0});
  if (static_cast<double>(elapsed + 1) <= seconds) throw TooFastResult();
}

}  // namespace

// The game is over all the same.
Refusal TooFastResult() {
  return {.result = "too_fast", .text = "게임을 끝내기에는 너무 이른 결과입니다.", .stands = true};
}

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
  hunt["started"] = world.Now();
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
  FinishedHunt finished{hunt, quarry, result.value("game_status", Json()) == kStatusCaught,
                        LoggedDamage(world, result, quarry)};
  finished.shortestBattle = ShortestBattle(world, result, quarry, hunt.at("serialno"));
  if (!finished.won) return finished;
  if (finished.damage < finished.quarry.hp) throw InvalidResult();
  RequireTimeFor(world, hunt, LeadIn(quarry) + finished.shortestBattle);
  return finished;
}

}  // namespace sandbox
