/*
 * Carries a basketball game's rules from the start reply to the game scene, and its result from
 * the game to the server. Both records are shared for the run, so Prepare must come before the
 * scene reads SharedData, and FillResult before a normal CallEndGameAPI.
 */
#include "ar_games/basketball/basketball_data_manager.h"

#include "core/config/global_config.h"
#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/base/per_run.h"
#include "net/command/web_net_manager.h"
#include "net/request_cipher.h"

namespace Trovi {

BasketBallDataManager::BasketBallSharedData& BasketBallDataManager::SharedData() {
  return PerRun<BasketBallSharedData>();
}

BasketBallDataManager::BasketBallResultData& BasketBallDataManager::ResultData() {
  return PerRun<BasketBallResultData>();
}

// Replaces the whole record, so nothing of an earlier game's rules stays behind.
void BasketBallDataManager::Prepare(const API::SummonPibboResponse& reply) {
  SharedData() = {.GameTime = static_cast<float>(reply.limit_time),
                  .TargetScore = reply.target_score,
                  .LevelData = reply.level_data};
}

void BasketBallDataManager::FillResult(int score, uint16_t ballCount) {
  ResultData() = {.game_session_id = GlobalConfig::GetInstance()->_s_gameSessionID(),
                  .score = score,
                  .ball_count = ballCount,
                  .current_time = DateTime::Now().ToString()};
}

std::string BasketBallDataManager::ResultJson(const BasketBallResultData& record) {
  Json json = Json::Object();
  json.Set("game_session_id", record.game_session_id);
  json.Set("score", record.score);
  json.Set("ball_count", static_cast<int>(record.ball_count));
  json.Set("current_time", record.current_time);
  return json.Dump();
}

void BasketBallDataManager::CallEndGameAPI(bool isForcedExit, API::SaveGameResult::CompleteCallBack completeMsg) {
  // A forfeit overwrites whatever result was stored. A normal end sends the stored record as it
  // is, including the time at which FillResult was called.
  if (isForcedExit) FillResult(0, 0);
  auto& api = GetApi<API::SaveGameResult>();
  // The record is turned into JSON first and then encrypted as one string, so the request carries
  // no separate score field.
  api.RequestData().result = RequestCipher::EncryptedString(ResultJson(ResultData()));
  api.CompleteMsg = std::move(completeMsg);
  api.Request();
}

}  // namespace Trovi
