// AR basketball: a start that hands the app the game's rules and takes a play of the day, and a result that keeps the
// member's best score for the ranking and a won game for its coupon-book piece. A forfeit is a result with score 0.

#include <algorithm>

#include "commands/families.h"
#include "world/basketball_wins.h"
#include "world/batteries.h"
#include "world/progress.h"

namespace sandbox {
namespace {

constexpr int64_t kGameBatteries = 3;
constexpr int64_t kGameSeconds = 30;
constexpr int64_t kTargetScore = 100;

// The game's own pace. Before the first throw the mascot is summoned (2 s), changes into the basket (1.65 s) and the
// mission banner and countdown run (6.5 s); throws are made while the clock runs and for 2.5 s after it stops; each
// ball comes 0.5 s after the last was thrown.
constexpr double kSecondsBeforePlay = 2 + 1.65 + 6.5;
constexpr double kSecondsOfPlay = kGameSeconds + 2.5;
constexpr double kSecondsPerThrow = 0.5;
// A goal scores 10 times its place in a run; the third in a run arms the coin event and the next starts it and begins
// the run afresh, and while the event plays (3 s) nothing is armed. Balls fly for different times, so the event is
// given two goals more than the throws of its 3 s.
constexpr auto kGoalsInEvent = static_cast<int64_t>(3 / kSecondsPerThrow) + 2;
constexpr int64_t kGoalsToArm = 3;

// The most throws that `elapsed` seconds since the start leave room for.
int64_t MostThrows(double elapsed) {
  const double playing = std::min(elapsed - kSecondsBeforePlay, kSecondsOfPlay);
  return playing < 0 ? 0 : static_cast<int64_t>(playing / kSecondsPerThrow) + 1;
}

// The most that `throws` goals in a row can score: the first run goes up to the event's start, and each event's run
// grows by the goals inside it and the two that arm and start the next.
int64_t MostScore(int64_t throws) {
  int64_t score = 0;
  int64_t run = 0;
  int64_t runLength = kGoalsToArm + 1;
  for (int64_t goal = 0; goal < throws; ++goal) {
    score += 10 * ++run;
    if (run == runLength) {
      run = 0;
      runLength = kGoalsInEvent + 2;
    }
  }
  return score;
}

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
  member["basketball_started"] = call.world.Now();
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
  // Whole seconds on the server's clock, so the span may be up to one second longer.
  const auto elapsed = static_cast<double>(call.world.Now() - member.value("basketball_started", int64_t{0}) + 1);
  member.erase("basketball_game");
  member.erase("basketball_started");
  const int64_t score = result.at("score");
  const int64_t throws = std::min(result.at("ball_count").get<int64_t>(), MostThrows(elapsed));
  if (score > MostScore(throws)) {
    throw Refusal{
        .result = "too_fast", .text = "게임 시간 안에 낼 수 없는 점수입니다.", .stands = true};  // the game is over
  }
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
