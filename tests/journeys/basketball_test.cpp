#include "ar_games/basketball/basketball.h"

#include <array>

#include <gmock/gmock.h>

#include "ar_games/basketball/basketball_manager.h"
#include "ar_games/basketball/basketboard.h"
#include "ar_games/basketball/ui_basket_ball.h"
#include "core/player/player_info.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer_events.h"
#include "engine/world/camera.h"
#include "net/command/api_data_base.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using GAME_STATE = UIBasketBall::GAME_STATE;

// Basketball from the home page's reward tab, as a member who has played before.
class Basketball : public testing::Test, public AppRig {
 protected:
  Basketball() { server.PatchState(R"({"content": {"rules": {"basketball_status": 1}}})"); }

  GAME_STATE State() const {
    const Ref<UIBasketBall> screen = SceneObject::FindAnywhere<UIBasketBall>();
    return screen ? screen->CurrentState() : GAME_STATE::None;
  }

  static Ref<Trovi::Basketball> BallInPlay() {
    const auto game = BasketBallManager::Instance();
    return game ? game->BbStageState.BasketBall : nullptr;
  }

  // Where the player sees the waiting ball, in screen pixels.
  static Vector2 BallOnScreen() {
    const Vector3 point = Camera::Main()->WorldToScreen(BallInPlay()->Object()->Position());
    return {point.x, point.y};
  }

  static Ref<SceneObject> Basket() { return BasketBallManager::Instance()->BbStageState.BasketPole->Object(); }

  // A finger put on the waiting ball, `frames` after it came, and pushed up to where the basket is drawn then. True
  // when the ball came as far as the basket no lower than its rim, before it fell or went through.
  bool SwipeFromTheBallToTheBasket(int frames) {
    app->WaitUntil(
        [&] {
          const Ref<Trovi::Basketball> ball = BallInPlay();
          return State() != GAME_STATE::Play || (ball && ball->Object()->ActiveInHierarchy() && !ball->IsThrown());
        },
        5);
    app->Step(frames);
    if (State() != GAME_STATE::Play) return false;
    const Ref<Trovi::Basketball> ball = BallInPlay();
    const Vector2 from = BallOnScreen();
    const Vector3 hoop = Camera::Main()->WorldToScreen(Basket()->Position());
    app->Drag(from, Vector2(from.x, hoop.y), kFlickFrames);
    // Below its highest the basket may be drawn less than the shortest throw above the ball.
    if (!ball->IsThrown()) return false;
    bool reached = false;
    app->WaitUntil(
        [&] {
          const Vector3 now = ball->Object()->Position(), rim = Basket()->Position();
          reached = reached || (ball->IsThrown() && now.z >= rim.z - kRimRadius && now.y >= rim.y - 1);
          return !ball->Object()->ActiveInHierarchy();
        },
        5);
    return reached;
  }

  // A throw is a quick flick: its first frame already moves the finger further than a drag needs to begin.
  static constexpr int kFlickFrames = 4;
  // The hoop's radius as the grown basket has it.
  static constexpr float kRimRadius = 2.5f;
  // Frames a player waits before a swipe, so that the swipes meet the moving basket at different heights.
  static constexpr std::array<int, 8> kPauses = {0, 7, 14, 21, 5, 12, 19, 3};

  // From the ranking popup through the advert, the help notice and the summons to the first ball; a first game
  // passes the tutorial's steps on the way.
  void PlayFromTheRanking(bool firstGame) {
    app->Tap("게임 시작");
    app->Tap("광고 보기");
    app->WaitFor("RewardedSheet");
    app->Wait(5.5);
    app->Tap("RewardedSheet/Close_Btn");
    app->WaitUntil([&] { return State() == GAME_STATE::Notice; }, 20);
    if (firstGame) app->Tap("알겠어요");
    app->Tap("확인");
    app->Tap("피보 소환하기");
    if (firstGame) app->Tap("해 볼게요");
    app->WaitUntil([&] { return State() == GAME_STATE::Play; }, 20);
    app->WaitUntil([] { return BallInPlay() && BallInPlay()->Object()->ActiveInHierarchy(); });
  }
};

TEST_F(Basketball, TheHomeShortcutLeadsThroughAWatchedAdvertToAGameWhoseBestScoreReachesTheRanking) {
  StartAtHome();
  app->Tap("리워드");
  app->Tap("AR 농구");
  app->WaitFor("AR 농구 대회");
  const int plays = PlayerInfo::GetInstnace()->DailyBaketBallParticipationCount();
  // A skipped advert starts nothing, and the ranking stays open for another try.
  app->Tap("게임 시작");
  app->Tap("광고 보기");
  app->WaitFor("RewardedSheet");
  app->Tap("건너뛰기");
  app->Wait(1);
  EXPECT_EQ(server.Count("AI307"), 0);
  app->Tap("게임 시작");
  app->Tap("광고 보기");
  app->WaitFor("RewardedSheet");
  app->Wait(5.5);
  app->Tap("RewardedSheet/Close_Btn");
  app->WaitUntil([&] { return State() == GAME_STATE::Notice; }, 20);
  EXPECT_EQ(PlayerInfo::GetInstnace()->DailyBaketBallParticipationCount(), plays - 1);
  app->Tap("확인");
  app->Tap("피보 소환하기");
  app->WaitUntil([&] { return State() == GAME_STATE::Play; }, 20);

  // Swipes from the ball to the basket as it moves, until one has scored or the time is up.
  for (int swipe = 0; State() == GAME_STATE::Play && BasketBallManager::Instance()->BbStageState.goalInCount == 0;
       ++swipe) {
    SwipeFromTheBallToTheBasket(kPauses[swipe % kPauses.size()]);
  }
  app->WaitFor("FailPanel", 40);
  const int score = BasketBallManager::Instance()->BbStageState.score;
  EXPECT_GT(score, 0) << "no swipe scored in the whole game";
  EXPECT_EQ(server.Count("AI308"), 1);
  app->Tap("메인으로 돌아가기");
  app->WaitUntil([] { return Scenes::CurrentName() == "MainScene"; });
  EXPECT_EQ(server.Member()["basketball_best"].AsInt(), std::max(score, 42));
}

// The back key closes the ranking as it closes any popup, rather than asking over it whether to quit the app.
TEST_F(Basketball, TheBackKeyClosesTheRankingWithoutAskingToQuit) {
  StartAtHome();
  app->Tap("리워드");
  app->Tap("AR 농구");
  app->WaitFor("AR 농구 대회");
  app->Back();
  app->WaitUntilGone("UIBasketBallRankingPopUp");
  EXPECT_FALSE(app->Sees("정말로 종료하시겠습니까 ?"));
  EXPECT_TRUE(app->Sees("Home_Page"));
}

// The server takes the batteries and the chance for the game, and its answer is refused on the way: the start goes
// once, the member pays once, and the notice sends the player to look rather than opening a game or asking again.
TEST_F(Basketball, AStartTheServerTookWhoseAnswerIsRefusedIsSentOnceAndThePlayerIsToldToLook) {
  StartAtHome();
  app->Tap("리워드");
  app->Tap("AR 농구");
  app->WaitFor("AR 농구 대회");
  const Json before = server.Member();
  server.Fault("AI307", "status", 1, Json::Object({{"status", 503}, {"perform", true}}));
  app->Tap("게임 시작");
  app->Tap("광고 보기");
  app->WaitFor("RewardedSheet");
  app->Wait(5.5);
  app->Tap("RewardedSheet/Close_Btn");
  app->WaitForText(ApiDataBase::START_UNSURE, 20);
  app->WaitForIdle();
  app->Wait(0.5);
  app->Shot("basketball-start-unsure");
  EXPECT_EQ(server.Count("AI307"), 1);
  const Json after = server.Member();
  EXPECT_EQ(after["batteries"].AsInt(), before["batteries"].AsInt() - 3);
  EXPECT_EQ(after["basketball_chances"].AsInt(), before["basketball_chances"].AsInt() - 1);
  EXPECT_NE(Scenes::CurrentName(), "PibboBasketballSceneNew");
}

// In the first game, the tutorial's, a finger put on the waiting ball and pushed up throws it, through the real hit
// testing and the physics world; pushed up as far as the basket is drawn, it carries the ball there, and some of
// those throws score.
TEST_F(Basketball, ASwipeThatStartsOnTheBallThrowsIt) {
  server.SeedMember(R"({"tutorial_status": {"ar_basketball": 0}})");
  server.PatchReply("AI307", R"({"limit_time": 120})");
  StartAtHome();
  app->Tap("리워드");
  app->Tap("AR 농구");
  app->WaitFor("AR 농구 대회");
  PlayFromTheRanking(true);

  const Vector2 ball = BallOnScreen();
  ASSERT_GT(ball.y, 0) << "the waiting ball is below the screen";
  const Ref<SceneObject> under = PointerEvents::ObjectAt(ball);
  ASSERT_TRUE(under) << "nothing takes a finger on the ball";
  EXPECT_EQ(under->Name(), "EventReciever") << "the ball is covered by " << under->Name();
  const Ref<Trovi::Basketball> thrown = BallInPlay();
  const Vector3 start = thrown->Object()->Position();
  app->Drag(ball, ball + Vector2(0, 400));
  app->WaitUntil([&] { return thrown->IsThrown(); }, 5);
  // It flies up and away towards the basket, as the physics world moves it.
  app->WaitUntil(
      [&] {
        const Vector3 now = thrown->Object()->Position();
        return now.y > start.y + 10 && now.z > start.z + 20;
      },
      5);

  int reached = 0;
  for (int swipe = 0; swipe < 16 && BasketBallManager::Instance()->BbStageState.goalInCount == 0; ++swipe) {
    reached += SwipeFromTheBallToTheBasket(kPauses[swipe % kPauses.size()]) ? 1 : 0;
  }
  EXPECT_GT(reached, 0) << "no swipe up to the basket brought the ball there";
  EXPECT_GT(BasketBallManager::Instance()->BbStageState.goalInCount, 0) << "no swipe up to the basket scored";
}

}  // namespace
}  // namespace Trovi
