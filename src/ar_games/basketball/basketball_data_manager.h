#pragma once

#include <cstdint>
#include <string>

#include "api/mini_game.h"

namespace Trovi {

// What a basketball game is handed as it starts, and the result it reports when it ends.
class BasketBallDataManager {
 public:
  struct BasketBallSharedData {
    float GameTime = 0;
    int TargetScore = 0;
    API::SummonPibboResponse::LevelData LevelData;
  };

  // Its JSON members are these fields, in this order; `score` and `ball_count` are numbers.
  struct BasketBallResultData {
    std::string game_session_id;
    int score = 0;
    uint16_t ball_count = 0;
    std::string current_time;  // local, "yyyy-MM-dd HH:mm:ss"
  };

  static BasketBallSharedData& SharedData();
  static BasketBallResultData& ResultData();

  // The start reply's rules, for the scene that opens next.
  static void Prepare(const API::SummonPibboResponse& reply);
  // The record of the game now ending, with the last start's session id and the time now.
  static void FillResult(int score, uint16_t ballCount);
  static std::string ResultJson(const BasketBallResultData& record);
  // A forfeit reports score 0 and no throws; otherwise the result that FillResult left.
  static void CallEndGameAPI(bool isForcedExit, API::SaveGameResult::CompleteCallBack completeMsg);
};

}  // namespace Trovi
