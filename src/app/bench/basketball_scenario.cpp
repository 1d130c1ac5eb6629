#include "api/mini_game.h"
#include "app/bench/bench_scenario.h"
#include "app/marks.h"
#include "ar_games/basketball/basketball.h"
#include "ar_games/basketball/basketball_manager.h"
#include "ar_games/basketball/ui_basket_ball.h"
#include "engine/physics/physics.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "net/command/web_net_manager.h"

namespace Trovi {
namespace {

constexpr double kGameTimeOut = 30;
// A swipe up the middle from where the ball waits, of this share of the screen's height, throws it at the basket.
constexpr float kSwipeFrom = 0.3F, kSwipeShare = 0.18F;
constexpr int kSwipeFrames = 8;
constexpr double kBetweenThrows = 0.6;

Ref<UIBasketBall> Screen() { return SceneObject::FindAnywhere<UIBasketBall>(); }

bool InState(UIBasketBall::GAME_STATE state) {
  const Ref<UIBasketBall> screen = Screen();
  return screen && screen->CurrentState() == state;
}

}  // namespace

// A whole game of basketball: its start through the server, the summoning and countdown, then throws for as long as
// the clock runs. The physics world's steps are timed while the balls fly.
Routine BenchScenario::Basketball() {
  auto& api = GetApi<API::SummonPibbo>();
  api.RequestData().tutorial_flag = 0;
  api.Request();
  const double givenUp = Time::UnscaledNow() + kGameTimeOut;
  co_await Until([&] { return InState(UIBasketBall::GAME_STATE::Notice) || Time::UnscaledNow() > givenUp; });
  if (!Screen()) {
    PrintMark("bench-error the basketball scene did not open");
    co_return;
  }
  Screen()->OnClickHelpPanelCloseButton();
  // The summon button shows once the help notice has faded out.
  co_await Until([] { return !Screen() || Screen()->Object()->Child("SummonPanel")->ActiveInHierarchy(); });
  if (!Screen()) co_return;
  Screen()->OnClickSummonButton();
  co_await Until([] { return InState(UIBasketBall::GAME_STATE::Play) || !Screen(); });
  const Vector2 size = Screen::Size();
  const Vector2 from{size.x / 2, size.y * kSwipeFrom}, to{size.x / 2, size.y * (kSwipeFrom + kSwipeShare)};
  int throws = 0;
  while (InState(UIBasketBall::GAME_STATE::Play) && BasketBallManager::Instance()->RemainedTime > 0) {
    co_await Drag(from, to, kSwipeFrames);
    ++throws;
    co_await RealSeconds(kBetweenThrows);
  }
  // The record keeps the last thousand steps, twenty seconds of them: all of them fell in the game's thirty.
  const std::vector<double> played = Physics::StepTimes();
  const auto game = BasketBallManager::Instance();
  PrintMark("basketball throws=" + std::to_string(throws) +
            " goals=" + std::to_string(game ? game->BbStageState.goalInCount : 0) + " steps " + CostSummary(played));
  co_await BackHome();
}

}  // namespace Trovi
