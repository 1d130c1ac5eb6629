#include <cmath>

#include <gmock/gmock.h>

#include "api/mining.h"
#include "ar_games/token_finding/black_hole_trovi.h"
#include "ar_games/token_finding/finding_token_manager.h"
#include "ar_games/token_finding/finding_token_states.h"
#include "ar_games/token_finding/guide_popups.h"
#include "ar_games/token_finding/physics_raycaster.h"
#include "ar_games/token_finding/pibbo_state_controller.h"
#include "ar_games/token_finding/ui_finding_token.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "core/sound/sound_center.h"
#include "core/util/util.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "main/home/ui_home_page.h"
#include "net/command/web_net_manager.h"
#include "platform/motion.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using GameState = FindingTokenManager::GameState;
using PlayingSubState = FindingTokenManager::PlayingState::PlayingSubState;

// One quiz, whose answer is O.
constexpr char kOneQuiz[] = R"({"content": {"quizzes": [
    {"quiz_id": 3000000000, "quiz_type": 1, "question": "피보는 보라색이다.", "answer": 1}]}})";

TEST(FindingTokenRules, TheResultRecordAndTheClocksFollowTheirFormats) {
  EXPECT_EQ(FindingTokenManager::ResultJson({"TF1", "success", "-1294967296", "1"}),
            R"({"mining_session_id":"TF1","random_box_result":"success","quiz_id":"-1294967296","quiz_answer":"1"})");
  const std::pair<uint64_t, int32_t> ids[] = {{7, 7}, {3000000000, -1294967296}, {4294967298, 2}};
  for (const auto& [id, sent] : ids) EXPECT_EQ(FindingTokenManager::QuizIdOf(id), sent) << id;

  const std::pair<float, const char*> timers[] = {{59.2f, "60"}, {0.01f, "1"}, {0, "0"}, {5, "5"}};
  for (const auto& [seconds, shown] : timers) EXPECT_EQ(UIFindingToken::TimerText(seconds), shown) << seconds;
  // Halves round to even: 60 shows until just after half a second, and the quiz ends once 60.5 s have passed.
  const std::pair<double, int> quiz[] = {{0.4, 60}, {0.5, 60}, {0.6, 59}, {60.5, 0}, {60.6, -1}};
  for (const auto& [elapsed, remaining] : quiz) EXPECT_EQ(UIFindingToken::QuizRemaining(elapsed), remaining) << elapsed;
}

TEST(FindingTokenRules, TheHandOffsChanceFollowsTheDistance) {
  FindingTokenManager::SetMiningToken(false, "TF9", "");
  EXPECT_FLOAT_EQ(FindingTokenManager::FindingTokenGameData().CouponProbability, 0.3f);
  EXPECT_EQ(FindingTokenManager::FindingTokenGameData().MiningSessionID, "TF9");
  FindingTokenManager::SetMiningToken(true, "TF10", "spot");
  EXPECT_FLOAT_EQ(FindingTokenManager::FindingTokenGameData().CouponProbability, 1.1f);
  EXPECT_FLOAT_EQ(FindingTokenManager::FindingTokenGameData().PlayTime, 60);
}

// A game of QRB at an airdrop, against the sandbox, by a member who has done the tutorial.
class TokenFindingTest : public AppTest {
 protected:
  void SetUp() override {
    server.PatchState(kOneQuiz);
    SignIn();
    Tutorial().ar_token = 1;
  }

  static API::GetLoadDataResponse::TutoiralData& Tutorial() {
    return PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status;
  }

  void StartGame() {
    auto& api = GetApi<API::RandomTokenMiningStart>();
    api.RequestData().symbol = "QRB";
    api.RequestData().tutorial_flag = 0;
    api.Request();
    app->WaitUntil(
        [&] { return (game = FindingTokenManager::Instance()) && game->CurrentState() == GameState::Start; });
  }

  // Summons Pibbo, starts the clock and waits for the first portal.
  void PlayUntilAPortal() {
    app->Tap("피보 소환하기");
    app->WaitFor("토큰 찾기 시작");
    app->Tap("토큰 찾기 시작");
    app->WaitUntil([&] { return game->CurrentState() == GameState::Playing; }, 5);
    app->WaitUntil([&] { return LivePortal() != nullptr; }, 5);
  }

  Ref<BlackHoleTrovi> LivePortal() const {
    for (const Ref<BlackHoleTrovi>& portal : game->Screen()->Pool()) {
      if (portal->Object()->ActiveSelf()) return portal;
    }
    return nullptr;
  }

  void TapPortal(const Ref<BlackHoleTrovi>& portal, float chance) {
    FindingTokenManager::FindingTokenGameData().CouponProbability = chance;
    const Ref<SceneObject> camera = game->ArCamera->Object();
    Use<platform::PhoneAim>().LookAlong(portal->Object()->Position() - camera->Position(), camera->Rotation());
    app->Wait(0.3);
    const Vector3 point = game->ArCamera->WorldToScreen(portal->Object()->Position());
    app->TapAt({point.x, point.y});
  }

  Json LastResult() const { return server.LastRequest("AI321").entry["deciphered"]["data"]; }

  static bool LoopPlays() { return SoundCenter::GetInstance()->IsPlayEffectSnd(); }

  void WaitForTheMap() {
    app->WaitUntil([] { return Scenes::CurrentName() == "MainScene"; });
    EXPECT_FALSE(LoopPlays());
  }

  Ref<FindingTokenManager> game;
};

TEST_F(TokenFindingTest, APortalBehindAPopupIsNotOpenedByATapOnThePopup) {
  StartGame();
  PlayUntilAPortal();
  const Ref<BlackHoleTrovi> portal = LivePortal();
  ShowPopup<UIGuidePopUp>({.Type = UIGuidePopUp::GUIDE_TYPE::FINDING_TOKEN_TYPE});
  app->WaitFor("토큰 찾기");
  // Were this tap the portal's, it would open it empty-handed and no quiz would ever come.
  TapPortal(portal, 0);
  HidePopup<UIGuidePopUp>();
  TapPortal(portal, 1.1f);
  app->WaitFor("QuizPanel", 10);
}

TEST_F(TokenFindingTest, ALuckyTapOpensTheQuizAndARightAnswerPaysTheToken) {
  const int64_t batteries = server.Member()["batteries"].AsInt64();
  StartGame();
  EXPECT_EQ(server.Member()["batteries"].AsInt64(), batteries - 3);
  PlayUntilAPortal();
  const Ref<BlackHoleTrovi> portal = LivePortal();
  // A portal is a flat disc that turns its face to the camera.
  app->WaitUntil(
      [&] {
        const Vector3 toCamera = game->ArCamera->Object()->Position() - portal->Object()->Position();
        return Dot(portal->Object()->Forward(), toCamera.Normalized()) > 1 - 1e-4f;
      },
      2);
  TapPortal(portal, 1.1f);
  app->WaitUntil([&] { return game->Playing().CurrentSubState == PlayingSubState::OpenPortal; }, 2);
  // The other portals go at once, and the tapped one stays for the mascot.
  for (const Ref<BlackHoleTrovi>& other : game->Screen()->Pool()) {
    EXPECT_EQ(other->Object()->ActiveSelf(), other == portal);
  }
  app->WaitUntil([&] { return server.Count("AI310") > 0; }, 10);
  EXPECT_EQ(app->TextOf("SubHelpText"), "");
  app->WaitFor("QuizPanel", 10);
  EXPECT_EQ(app->TextOf("SubHelpText"), "자 이제 퀴즈만 맞추면 당신거에요");
  EXPECT_FALSE(game->TimerActivating());
  EXPECT_FALSE(app->Sees("BackButton"));
  EXPECT_EQ(app->TextOf("QuizMessageText"), "피보는 보라색이다.");
  app->Tap("O");
  app->WaitFor("MissionSuccessPanel");

  const Json sent = LastResult();
  EXPECT_EQ(sent["random_box_result"], "success");
  EXPECT_EQ(sent["quiz_id"], "-1294967296");
  EXPECT_EQ(sent["quiz_answer"], "1");
  EXPECT_EQ(sent["mining_session_id"], FindingTokenManager::FindingTokenGameData().MiningSessionID);
  EXPECT_THAT(app->TextOf("CoinCountText"), testing::StartsWith("QRB "));
  EXPECT_THAT(app->TextOf("CoinCountText"), testing::EndsWith("개 획득하셨습니다"));
  // The token's picture, fetched by the game, on both result panels.
  const Ref<RawImage> won = game->Screen()->Child<RawImage>("MissionSuccessPanel/TokenImage");
  app->WaitUntil([&] { return won->GetTexture() != nullptr; }, 5);
  EXPECT_EQ(game->Screen()->Child<RawImage>("MissionFailPanel/TokenImage")->GetTexture(), won->GetTexture());

  app->Tap("지도로 돌아가기");
  WaitForTheMap();
  EXPECT_TRUE(UIHomePage::OpenMapPopUp() || app->Sees("UIMapPopUp"));
}

TEST_F(TokenFindingTest, AWrongAnswerIsAnsweredButPaysNothing) {
  StartGame();
  PlayUntilAPortal();
  TapPortal(LivePortal(), 1.1f);
  app->WaitFor("QuizPanel", 10);
  app->Tap("X");
  app->WaitFor("MissionFailPanel");
  EXPECT_FALSE(app->Sees("피보는 보라색이다.")) << "the question goes with its panel";
  EXPECT_EQ(LastResult()["random_box_result"], "success");
  EXPECT_EQ(LastResult()["quiz_answer"], "2");
  EXPECT_EQ(app->TextOf("SubHelpText"), "다음기회에 ~!");
  EXPECT_FALSE(app->Sees("MissionSuccessPanel"));
  EXPECT_EQ(server.Member()["token_history"].Size(), 0u);
  // A session is answered once.
  game->RequestQuizAnswer(game->GetQuizID(), 1, "success");
  Confirm("이미 끝난 게임입니다.");
}

// The camera stands above the mascot, so its face tilts up towards it.
TEST_F(TokenFindingTest, TheSummonedMascotFacesTheCameraFromBelow) {
  StartGame();
  app->Tap("피보 소환하기");
  app->WaitUntil([&] { return game->Pibbo()->CurrentState() == PibboStateController::PibboState::Idle; }, 5);
  const Ref<SceneObject> pibbo = game->Pibbo()->GetPibboTransform();
  const Vector3 toCamera = (game->ArCamera->Object()->Position() - pibbo->Position()).Normalized();
  ASSERT_GT(toCamera.y, 0.05f);
  EXPECT_NEAR(Dot(-pibbo->Forward(), toCamera), 1, 1e-4f);
}

TEST_F(TokenFindingTest, AFailedPickSpawnsAgainOnceTheMascotIsBackAndTheClockRunsOn) {
  StartGame();
  PlayUntilAPortal();
  const Ref<BlackHoleTrovi> portal = LivePortal();
  TapPortal(portal, -1);
  app->WaitUntil([&] { return game->Playing().CurrentSubState == PlayingSubState::FindingToken; }, 5);
  EXPECT_TRUE(game->TimerActivating());
  // The walk has just opened the portal: it stays its play time, then is back in the pool.
  const double opened = Time::Now();
  EXPECT_TRUE(portal->Object()->ActiveSelf());
  app->WaitUntil([&] { return !portal->Object()->ActiveSelf(); }, 5);
  EXPECT_NEAR(Time::Now() - opened, portal->ItemPlayTime(), 0.05);
  app->WaitUntil([&] { return game->Pibbo()->CurrentState() == PibboStateController::PibboState::Idle; }, 5);
  app->WaitUntil([&] { return LivePortal() != nullptr; }, 5);
  EXPECT_EQ(server.Count("AI310"), 0);
}

// Each walk moves a fixed share of the way per frame and stops short: at 80 % of the way to the point 0.4 below the
// portal, and back at 95 % of the way to the point 0.3 below the ground marker, which is not where the mascot rose.
TEST_F(TokenFindingTest, TheWalksStepAFixedSharePerFrameAndStopShortOfTheirEnds) {
  StartGame();
  PlayUntilAPortal();
  const Ref<BlackHoleTrovi> portal = LivePortal();
  const Ref<SceneObject> pibbo = game->Pibbo()->GetPibboTransform();
  const Ref<SceneObject> ground = game->Pibbo()->Object()->Find("GroundSpot");
  ASSERT_TRUE(ground);
  const Vector3 first = pibbo->Position();
  const Vector3 toPortal = portal->Object()->Position() - Vector3{0, 0.4f, 0};
  const Vector3 home = ground->Position() - Vector3{0, 0.3f, 0};
  EXPECT_LT(Distance(first, ground->Position() - Vector3{0, 0.1f, 0}), 1e-4f);

  // Frames from the first step that moves the mascot to the one that brings it to `end`.
  const auto walk = [&](Vector3 from, Vector3 end) {
    app->WaitUntil([&] { return Distance(pibbo->Position(), from) > 1e-5f; }, 5);
    const int64_t moved = Time::FrameCount();
    app->WaitUntil([&] { return Distance(pibbo->Position(), end) < 1e-4f; }, 5);
    return Time::FrameCount() - moved;
  };
  TapPortal(portal, -1);
  const Vector3 approachEnd = first + (toPortal - first) * 0.8f;
  EXPECT_EQ(walk(first, approachEnd), 39);  // 0.02 to 0.80
  const Vector3 backEnd = approachEnd + (home - approachEnd) * 0.95f;
  EXPECT_EQ(walk(approachEnd, backEnd), 18);  // 0.05 to 0.95
  EXPECT_FALSE(game->ARCamPhysicsRaycaster->Enabled());
  app->WaitUntil([&] { return game->Pibbo()->CurrentState() == PibboStateController::PibboState::Idle; }, 5);
  EXPECT_LT(Distance(pibbo->Position(), backEnd), 1e-4f);
  // Taps come back with the idle mascot, while the opened portal still shows.
  EXPECT_TRUE(game->ARCamPhysicsRaycaster->Enabled());
  EXPECT_TRUE(portal->Object()->ActiveSelf());
}

TEST_F(TokenFindingTest, TimeRunningOutSendsTheFailedRecordAndStopsTheWarning) {
  StartGame();
  PlayUntilAPortal();
  app->WaitUntil([&] { return game->RemainedTime() <= 4.9f; }, 60);
  EXPECT_TRUE(LoopPlays());
  app->WaitFor("MissionFailPanel", 10);
  EXPECT_FALSE(LoopPlays());
  EXPECT_TRUE(app->Sees("TIME OVER"));
  EXPECT_EQ(LastResult()["random_box_result"], "fail");
  EXPECT_EQ(LastResult()["quiz_id"], "0");
  EXPECT_FALSE(LivePortal());
  app->Tap("지도로 돌아가기");
  WaitForTheMap();
}

// The portals stand one to three units around the mascot, and never below the ground, however low the mascot is.
TEST_F(TokenFindingTest, PortalsArePlacedAroundTheMascotAndAboveTheGround) {
  StartGame();
  const Vector3 mascot{0.5f, -1, 2};
  bool onTheGround = false;
  for (int draw = 0; draw < 200; ++draw) {
    const Vector3 point = game->Screen()->GetBlackholeRandomPoint(mascot);
    const float across = std::hypot(point.x - mascot.x, point.z - mascot.z);
    EXPECT_GE(across, 1 - 1e-4f);
    EXPECT_LE(across, 3 + 1e-4f);
    EXPECT_GE(point.y, 0);
    EXPECT_LE(point.y, 0.5f + 1e-4f);
    onTheGround |= point.y == 0;
  }
  EXPECT_TRUE(onTheGround);
}

// The lucky tap comes a second before the end: the walk is longer than that, so no portal opens and no quiz is asked.
TEST_F(TokenFindingTest, TimeRunningOutDuringTheWalkToALuckyPortalEndsTheGameWithoutAQuiz) {
  StartGame();
  PlayUntilAPortal();
  app->WaitUntil([&] { return game->RemainedTime() <= 1.3f; }, 60);
  const Ref<BlackHoleTrovi> portal = LivePortal();
  ASSERT_TRUE(portal);
  TapPortal(portal, 1.1f);
  app->WaitUntil([&] { return game->CurrentState() == GameState::End; }, 3);
  EXPECT_EQ(game->Pibbo()->CurrentState(), PibboStateController::PibboState::ApprochToBlackhole);
  app->WaitFor("MissionFailPanel", 10);
  app->WaitUntil([&] { return game->Pibbo()->CurrentState() == PibboStateController::PibboState::Idle; }, 10);
  EXPECT_FALSE(portal->Object()->ActiveSelf());
  EXPECT_EQ(server.Count("AI310"), 0);
  EXPECT_EQ(server.Count("AI321"), 1);
  EXPECT_EQ(LastResult()["random_box_result"], "fail");
}

TEST_F(TokenFindingTest, RetiringInTheLastSecondsSendsOneRecordAndLeavesNoSoundPlaying) {
  StartGame();
  PlayUntilAPortal();
  app->WaitUntil([&] { return game->RemainedTime() <= 4; }, 60);
  ASSERT_TRUE(LoopPlays());
  server.Delay("AI321", 3000);  // the game stays while the second retiring is tried, however busy the machine
  app->Tap("BackButton");
  game->RetireGame();
  WaitForTheMap();
  EXPECT_EQ(server.Count("AI321"), 1);
  EXPECT_EQ(LastResult()["random_box_result"], "fail");
}

// The quiz's own minute: "60" while less than half a second has gone, never a number below 0, and at its end the
// failure panel with nothing sent.
TEST_F(TokenFindingTest, AQuizLeftUnansweredEndsInTheFailurePanelAfterItsMinuteAndSendsNothing) {
  StartGame();
  PlayUntilAPortal();
  TapPortal(LivePortal(), 1.1f);
  app->WaitFor("QuizPanel", 10);
  EXPECT_EQ(app->TextOf("QuizTimer"), "60");
  app->WaitFor("MissionFailPanel", 70);
  EXPECT_FALSE(app->Sees("QuizPanel"));
  EXPECT_EQ(Util::GetChildObject<Text>(game->Screen()->Object(), "QuizTimer")->Value(), "0");
  EXPECT_EQ(server.Count("AI321"), 0);
  app->Tap("지도로 돌아가기");
  WaitForTheMap();
}

TEST_F(TokenFindingTest, ARefusedAnswerAndAnEmptyQuizListEachEndWithTheWayOut) {
  StartGame();
  PlayUntilAPortal();
  server.Refuse("AI321", "error", "잠시 후 다시 시도해 주세요.");
  TapPortal(LivePortal(), 1.1f);
  app->WaitFor("QuizPanel", 10);
  app->Tap("X");
  Confirm("잠시 후 다시 시도해 주세요.");
  app->WaitFor("MissionFailPanel");
  EXPECT_FALSE(app->Sees("BackButton"));
  app->Tap("지도로 돌아가기");
  WaitForTheMap();

  server.Reply("AI310", R"({"result": "ok", "data": []})");
  StartGame();
  PlayUntilAPortal();
  TapPortal(LivePortal(), 1.1f);
  app->WaitFor("MissionFailPanel", 10);
  EXPECT_FALSE(app->Sees("QuizPanel"));
  app->Tap("지도로 돌아가기");
  WaitForTheMap();
}

// A first game, its tutorial not done: the start is held on the tutorial's step until the player reads it.
class FirstTokenFindingTest : public TokenFindingTest {
 protected:
  void StartThroughTheTutorial() {
    Tutorial().ar_token = 0;
    StartGame();
    app->WaitFor("알겠어요");
    app->Tap("알겠어요");
    app->Tap("피보 소환하기");
    app->WaitFor("토큰 찾기 시작");
    app->Tap("토큰 찾기 시작");
    app->WaitFor("시작!");
    app->Wait(5);
    EXPECT_EQ(game->CurrentState(), GameState::Start);
    app->Tap("시작!");
    app->WaitUntil([&] { return game->CurrentState() == GameState::Playing; }, 4);
  }

  void ExpectTutorialReported(const char* status) {
    EXPECT_EQ(Tutorial().ar_token, 1);
    app->WaitUntil([&] { return server.Count("AI114") > 0; }, 5);
    EXPECT_EQ(server.Count("AI114"), 1);
    EXPECT_EQ(server.LastRequest("AI114").Value("status"), status);
    EXPECT_EQ(server.LastRequest("AI114").Value("tutorial_type"), "4");
  }
};

TEST_F(FirstTokenFindingTest, WaitsForItsTutorialAndSkippingItRetiresOnce) {
  StartThroughTheTutorial();
  app->Tap("건너뛰기");
  app->Tap("예");
  WaitForTheMap();
  ExpectTutorialReported("SKIP");
  EXPECT_EQ(LastResult()["random_box_result"], "fail");
}

TEST_F(FirstTokenFindingTest, AnsweringTheQuizReportsItsTutorialCompleteOnce) {
  StartThroughTheTutorial();
  app->WaitUntil([&] { return LivePortal() != nullptr; }, 5);
  TapPortal(LivePortal(), 1.1f);
  app->WaitFor("QuizPanel", 10);
  app->Tap("O");
  app->WaitFor("MissionSuccessPanel");
  ExpectTutorialReported("COMPLETE");
  app->Tap("지도로 돌아가기");
  WaitForTheMap();
  EXPECT_EQ(server.Count("AI114"), 1);
}

}  // namespace
}  // namespace Trovi
