// AR basketball: a start that hands the app the game's rules and takes a play of the day, and a result that keeps the
// member's best score for the ranking and a won game for its coupon-book piece. A forfeit is a result with score 0.

#include "commands/families.h"
#include "world/basketball_wins.h"
#include "world/batteries.h"
#include "world/progress.h"

namespace sandbox {
namespace {

constexpr int64_t kGameBatteries = 3;
constexpr int64_t kGameSeconds = 30;
constexpr int64_t kTargetScore = 100;

Json SummonPibbo(Call& call) {
  Json& member = call.Member();
  if (auto again = call.RepeatedStart(member.value("basketball_game", ""))) return *again;
  Json& playsLeft = member["daily"]["basketball_plays_left"];
  // The first game is the tutorial's: it takes no play, no chance and no battery.
  if (!call.TutorialStart("ar_basketball")) {
    if (playsLeft.get<int64_t>() <= 0)
      throw Refusal{"daily_limit", "오늘 참여 할 수 있는 횟수를 모두 사용 하셨습니다."};
    if (member.at("basketball_chances").get<int64_t>() <= 0) throw Refusal{"no_chance", "획득 기회가 없습니다."};
    SpendBatteries(call.world, member, kGameBatteries);
    playsLeft = playsLeft.get<int64_t>() - 1;
    member["basketball_chances"] = member.at("basketball_chances").get<int64_t>() - 1;
  }
  const std::string id = "BB" + std::to_string(call.world.NextNumber("basketball_game")) + RandomHex(4);
  member["basketball_game"] = id;
  CountActivity(call.world, member, "basketball_play");
  return call.KeepStart(id, {{"game_type", "basketball"},
                             {"game_session_id", id},
                             {"haveLeafletPoint", member.at("points")},
                             {"limit_time", kGameSeconds},
                             {"target_score", kTargetScore},
                             {"level_data", {{"level1", 30}, {"level2", 60}, {"level3", kTargetScore}}},
                             {"vip_info", member.at("vip_info")}});
}

// The form field is "result", not "data".
Json SaveGameResult(Call& call) {
  const Json result = call.Secret("result");
  Json& member = call.Member();
  for (const char* key : {"game_session_id", "current_time"}) {
    if (!result.contains(key) || !result.at(key).is_string()) throw Refusal{"bad_request", "잘못된 결과입니다."};
  }
  for (const char* key : {"score", "ball_count"}) {
    if (!result.contains(key) || !result.at(key).is_number_integer())
      throw Refusal{"bad_request", "잘못된 결과입니다."};
  }
  if (member.value("basketball_game", "") != result.at("game_session_id")) {
    throw Refusal{"invalid_session", "이미 끝난 게임입니다."};
  }
  member.erase("basketball_game");
  const int64_t score = result.at("score");
  if (score >= kTargetScore) KeepBasketballWin(member, result.at("game_session_id"));
  if (score > member.at("basketball_best").get<int64_t>()) member["basketball_best"] = score;
  return Json::object();
}

}  // namespace

void AddBasketballCommands(Routes& routes) {
  routes.ForMembers(307, SummonPibbo);
  routes.ForMembers(308, SaveGameResult);
}

}  // namespace sandbox
