/*
 * Passes hunt results to the registered popups and writes finished battles as JSON for the result
 * commands. Both JSON writers read a BattleRecord and change nothing in it; they share the array
 * and rounding helpers, and the boss's adds totals worked out from the logs and the clock. The end
 * date is taken from the record, so whoever fills the record must set it beforehand, for example
 * from HuntingEndDate.
 */
#include "ar_hunt/game/hunt_results.h"

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/base/per_run.h"

namespace Trovi {
namespace {

// Keeps the log's order, and an empty log becomes an empty array.
template <class T>
Json ArrayOf(const std::vector<T>& values) {
  Json array = Json::Array();
  for (const T value : values) array.Push(Json(value));
  return array;
}

// Cuts fractions and stops at zero: 25.9 gives 25, and a clock that ran to -0.4 gives 0.
int WholeSeconds(float remaining) { return remaining > 0 ? static_cast<int>(remaining) : 0; }

int TotalDamage(const BattleRecord& record) {
  int sum = 0;
  for (const int32_t damage : record.damageLog) sum += damage;
  return sum;
}

}  // namespace

void ShowHuntResult(const HuntResultParam& param) { Use<HuntResultPopups>().ShowHuntResult(param); }

void ShowBossResult(const BossResultParam& param) { Use<HuntResultPopups>().ShowBossResult(param); }

std::string NormalResultJson(const BattleRecord& record) {
  Json result = Json::Object();
  result.Set("game_session_id", record.gameSessionId);
  // A win is sent as 2 and a defeat as 0, not as a boolean.
  result.Set("game_status", record.success ? 2 : 0);
  result.Set("game_attack_count_logs", ArrayOf(record.gradeLog));
  result.Set("game_attack_damage_logs", ArrayOf(record.damageLog));
  result.Set("game_node_time_logs", ArrayOf(record.timeLog));
  result.Set("hunting_end_date", record.endDate);
  return result.Dump();
}

std::string BossResultJson(const BattleRecord& record) {
  const int damage = TotalDamage(record);
  // Rounded once, so that the score and remainder_seconds rest on the same whole seconds.
  const int seconds = WholeSeconds(record.remainingSeconds);
  Json result = Json::Object();
  result.Set("spot_idx", nullptr);
  result.Set("game_session_id", record.gameSessionId);
  result.Set("game_status", record.success ? 2 : 0);
  result.Set("game_total_damage", damage);
  // A damage of 9820 with 25.9 s left scores 9820 + 25 * 100 = 12320. The factor must agree with
  // BattleRules::kScorePerSecond.
  result.Set("game_total_score", damage + seconds * 100);
  result.Set("remainder_seconds", seconds);
  result.Set("game_attack_count_logs", ArrayOf(record.gradeLog));
  result.Set("game_attack_damage_logs", ArrayOf(record.damageLog));
  result.Set("game_node_time_logs", ArrayOf(record.timeLog));
  result.Set("hunting_end_date", record.endDate);
  return result.Dump();
}

// The culture's general date and long time.
std::string HuntingEndDate() { return DateTime::Now().ToString("yyyy-MM-dd tt h:mm:ss"); }

}  // namespace Trovi
