#include "ar_hunt/game/hunt_results.h"

#include "ar_hunt/game/hand_off.h"
#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"

namespace Trovi {
namespace {

template <class T>
Json ArrayOf(const std::vector<T>& values) {
  Json array = Json::Array();
  for (const T value : values) array.Push(Json(value));
  return array;
}

int WholeSeconds(float remaining) { return remaining > 0 ? static_cast<int>(remaining) : 0; }

int TotalDamage(const BattleRecord& record) {
  int sum = 0;
  for (const int32_t damage : record.damageLog) sum += damage;
  return sum;
}

}  // namespace

// A scene with no result popups would leave the player on a finished hunt with no way out: back to the map.
void ShowHuntResult(const HuntResultParam& param) {
  if (HuntResultPopups* popups = TryUse<HuntResultPopups>()) return popups->ShowHuntResult(param);
  Log::Info("The hunt's result popup is not there: back to the map");
  ReturnToMap();
}

void ShowBossResult(const BossResultParam& param) {
  if (HuntResultPopups* popups = TryUse<HuntResultPopups>()) return popups->ShowBossResult(param);
  Log::Info("The boss's result popup is not there: back to the map");
  ReturnToMap();
}

std::string NormalResultJson(const BattleRecord& record) {
  Json result = Json::Object();
  result.Set("game_session_id", record.gameSessionId);
  result.Set("game_status", record.success ? 2 : 0);
  result.Set("game_attack_count_logs", ArrayOf(record.gradeLog));
  result.Set("game_attack_damage_logs", ArrayOf(record.damageLog));
  result.Set("game_node_time_logs", ArrayOf(record.timeLog));
  result.Set("hunting_end_date", record.endDate);
  return result.Dump();
}

std::string BossResultJson(const BattleRecord& record) {
  const int damage = TotalDamage(record);
  const int seconds = WholeSeconds(record.remainingSeconds);
  Json result = Json::Object();
  result.Set("spot_idx", nullptr);
  result.Set("game_session_id", record.gameSessionId);
  result.Set("game_status", record.success ? 2 : 0);
  result.Set("game_total_damage", damage);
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
