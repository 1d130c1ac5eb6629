#pragma once

#include "net/command/api_container.h"
#include "records/mini_game.h"

// AR basketball and the mascot's quiz.
namespace Trovi::API {

// Starts a basketball game: a good reply hands its rules to the game, spends the batteries and opens its scene.
// Sent once, as an order: the server charges a start it has taken, so a start sent again after a lost answer would
// charge the batteries and the day's play twice.
struct SummonPibbo : ApiContainer<SummonPibboRequest, SummonPibboResponse> {
  static constexpr Info kInfo{
      .type = API_TYPE::SummonPibbo, .progressBar = true, .order = true, .unsureNotice = START_UNSURE};
  static constexpr std::string_view BATTERY_NOT_CHARGING = "battery_not_charging";

 protected:
  void OnReceive(const SummonPibboResponse& reply) override;
  void OnReceiveError(const std::string& result, const std::string& message) override;
};

// The result "error" reaches CompleteMsg too.
struct SaveGameResult : Command<SaveGameResultRequest, SaveGameResultResponse> {
  static constexpr Info kInfo{.type = API_TYPE::SaveGameResult, .progressBar = true};

 protected:
  bool IsError(const std::string& result) const override { return result != OK_ERROR && result != "error"; }
  void OnReceive(const ResponseBase& reply) override;
};

struct GetBasketballRanking : Command<RequestBase, GetBasketballRankingResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetBasketballRanking, .progressBar = true};
};

struct GetQuizList : Command<RequestBase, GetQuizListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetQuizList, .progressBar = true};
};

}  // namespace Trovi::API
