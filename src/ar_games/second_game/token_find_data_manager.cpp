/*
 * Holds what the game is handed for a run and turns its outcome into the enciphered text that the
 * result commands carry. SetMiningToken has to come before SealResult, which copies the session id
 * from the shared data into the result record. Giving up sends a failure, and the main scene is
 * loaded from the response handler.
 */
#include "ar_games/second_game/token_find_data_manager.h"

#include "api/mining.h"
#include "core/scene/scene_controller.h"
#include "engine/base/per_run.h"
#include "engine/base/reflect.h"
#include "net/command/web_net_manager.h"
#include "net/request_cipher.h"

namespace Trovi {

TokenFindDataManager::TokenFindShardData& TokenFindDataManager::SharedData() { return PerRun<TokenFindShardData>(); }

TokenFindDataManager::TokenMiningData& TokenFindDataManager::MiningData() { return PerRun<TokenMiningData>(); }

void TokenFindDataManager::SetMiningToken(bool isCloseMining, std::string ssessionID, std::string spotID) {
  TokenFindShardData& data = SharedData();
  data.IsCloseMiningToken = isCloseMining;
  data.MiningSessionID = std::move(ssessionID);
  data.MiningSpotID = std::move(spotID);
  // PickupCoupon succeeds when its draw is at or below this value: 1.1 lies above any draw from 0
  // to 1, while 0.3 lets about three in ten through.
  data.CouponProbability = isCloseMining ? 1.1f : 0.3f;
}

std::string TokenFindDataManager::SealResult(const std::string& randomBoxResult, const std::string& quizId,
                                             const std::string& quizAnswer) {
  // The record is shared, so all four fields are written on each call and nothing of an earlier
  // result is left in it.
  TokenMiningData& record = MiningData();
  record.mining_session_id = SharedData().MiningSessionID;
  record.random_box_result = randomBoxResult;
  record.quiz_id = quizId;
  record.quiz_answer = quizAnswer;
  return RequestCipher::EncryptedString(ToJson(record).Dump());
}

// The fixed-spot result command, though the game's other results go out as random-spot ones.
void TokenFindDataManager::ClickBackButton() {
  auto& api = GetApi<API::FixedTokenMiningResult>();
  api.RequestData().data = SealResult("fail", "0", "0");
  api.CompleteMsg = Callback<void(const API::FixedTokenMiningResultResponse&)>::Unowned(
      &TokenFindDataManager::CompleteGetTokenMiningResult);
  api.Request();
}

void TokenFindDataManager::CompleteGetTokenMiningResult(const API::FixedTokenMiningResultResponse& /*response*/) {
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::MainScene);
}

}  // namespace Trovi
