#include <gmock/gmock.h>

#include "api/game_actions.h"
#include "ar_games/basketball/basketball.h"
#include "ar_games/basketball/basketball_chest.h"
#include "ar_games/basketball/basketball_data_manager.h"
#include "ar_games/basketball/basketball_guide_popup.h"
#include "ar_games/basketball/basketball_manager.h"
#include "ar_games/basketball/ui_basket_ball.h"
#include "ar_games/basketball/ui_basket_ball_ranking_popup.h"
#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sound/sound_center.h"
#include "engine/scene/audio.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "main/badges/home_buttons.h"
#include "main/battery/battery_manager.h"
#include "main/events/event_status_check_manager.h"
#include "net/command/web_net.h"
#include "platform/settings.h"
#include "support/app/app_test.h"
#include "support/tracking_camera.h"

namespace Trovi {
namespace {

using GAME_STATE = UIBasketBall::GAME_STATE;

TEST(BasketballRanking, TheTopThreeTheOwnScoreAndThePeriodFollowTheReply) {
  using Row = API::GetBasketballRankingResponse::RankingData;
  const auto places = [](std::vector<int> ranks) {
    std::vector<Row> rows;
    for (int rank : ranks) rows.push_back({.ranking = rank});
    std::vector<int> top;
    for (const Row& row : UIBasketBallRankingPopUp::TopRows(rows)) top.push_back(row.ranking);
    return top;
  };
  EXPECT_THAT(places({1, 1, 2, 3}), testing::ElementsAre(1, 1, 2));
  EXPECT_THAT(places({4, 5, 6}), testing::IsEmpty());
  EXPECT_EQ(UIBasketBallRankingPopUp::MyScoreText({.ranking = 0, .score = 0}), "참여 이력 없음");
  EXPECT_EQ(UIBasketBallRankingPopUp::MyScoreText({.ranking = 2, .score = 1234567}), "1,234,567");
  EXPECT_EQ(UIBasketBallRankingPopUp::Duration({.StartDate = "2026-12-28", .EndDate = "2027-01-03"}),
            "2026-12-28 ~ 2027-01-03");
}

// Games against the sandbox by a member who has done the tutorial, while the basketball event runs.
class BasketballGameTest : public AppTest {
 protected:
  void SetUp() override {
    SignIn();
    server.PatchState(R"({"content": {"rules": {"basketball_status": 1}}})");
    EventStatusCheckManager::Instance()->RequestStatus();
    app->WaitForIdle();
    PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.ar_basketball = 1;
  }

  static int PlaysLeft() { return PlayerInfo::GetInstnace()->DailyBaketBallParticipationCount(); }
  static bool LoopPlays() { return SoundCenter::GetInstance()->IsPlayEffectSnd(); }

  void WaitForState(GAME_STATE state, double seconds = 20) {
    app->WaitUntil(
        [&] { return (screen = SceneObject::FindAnywhere<UIBasketBall>()) && screen->CurrentState() == state; },
        seconds);
  }

  // A first game, the tutorial's, up to its help notice.
  void StartTheTutorialGame() {
    server.SeedMember(R"({"tutorial_status": {"ar_basketball": 0}})");
    PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.ar_basketball = 0;
    PlayARGame();
    WaitForState(GAME_STATE::Notice);
  }

  // From the help notice to the first ball.
  void PlayUntilTheClockRuns() {
    WaitForState(GAME_STATE::Notice);
    app->Tap("확인");
    app->Tap("피보 소환하기");
    WaitForState(GAME_STATE::Play);
  }

  // The same, telling whether the goal banner showed in the countdown.
  bool PlayUntilTheClockRunsSeeingTheBanner() {
    WaitForState(GAME_STATE::Notice);
    app->Tap("확인");
    app->Tap("피보 소환하기");
    WaitForState(GAME_STATE::CountDown);
    app->Wait(1);
    const bool banner = app->Sees("MissionReadyPanel");
    WaitForState(GAME_STATE::Play);
    return banner;
  }

  // A swipe up the middle of the screen, then the wait for the next ball.
  void Throw() {
    app->Drag(Vector2(225, 150), Vector2(235, 520));
    app->Wait(0.7);
  }

  Json LastResult() const { return server.LastRequest("AI308").entry["deciphered"]["result"]; }

  void WaitForTheMainScene() {
    app->WaitUntil([] { return Scenes::CurrentName() == "MainScene"; });
    EXPECT_FALSE(LoopPlays());
  }

  Ref<UIBasketBall> screen;
};

// Opened from a reply: the first three places in the server's order, a member who has not played this round, the
// period, and the points and batteries as they stood at the opening; only the day's plays follow the player later.
TEST_F(BasketballGameTest, ThePopupShowsTheTopThreeTheOwnEntryAndTheCountsOfTheOpening) {
  server.PatchReply("AI314", R"({"start_date": "2026-12-28", "end_date": "2027-01-03", "ranking_data": [
      {"ranking": 1, "mb_id": "tiger@trovi.kr", "mb_nick": "호랑이", "score": 1234567},
      {"ranking": 1, "mb_id": "bear@trovi.kr", "mb_nick": "곰", "score": 1234567},
      {"ranking": 2, "mb_id": "fox@trovi.kr", "mb_nick": "여우", "score": 0},
      {"ranking": 3, "mb_id": "owl@trovi.kr", "mb_nick": "부엉이", "score": 12}],
    "my_ranking_data": {"ranking": 0, "mb_id": "me@trovi.kr", "mb_nick": "나", "score": 0}})");
  PlayerInfo::GetInstnace()->SetHaveLeafletPoint(0);
  BatteryManager::Instance()->ReqeustGetBatteryStatus();
  app->WaitUntil([] { return BatteryManager::Instance()->Data().battery_quantity == 10; });
  OpenBasketball();
  app->WaitFor("AR 농구 대회");
  const auto list = app->Find("Rank_List")->Require<RecyclingList>();
  app->WaitUntil([&] { return list->Count() == 3; });
  std::vector<std::pair<std::string, std::string>> rows;
  for (int i = 0; i < 3; ++i) {
    const auto cell = list->CellAt<UIBasketBallRankingCell>(i);
    ASSERT_TRUE(cell) << i;
    rows.emplace_back(cell->Object()->Child<Text>("NickName_Text")->Value(),
                      cell->Object()->Child<Text>("Score_Text")->Value());
  }
  EXPECT_THAT(rows, testing::ElementsAre(testing::Pair("호랑이", "1,234,567"), testing::Pair("곰", "1,234,567"),
                                         testing::Pair("여우", "")));
  EXPECT_EQ(app->TextOf("MyRanking_Text"), "0");
  EXPECT_EQ(app->TextOf("MyScore_Text"), "참여 이력 없음");
  EXPECT_EQ(app->TextOf("MyID_Text"), "me@trovi.kr");
  EXPECT_THAT(app->TextOf("Duration_Text"), testing::HasSubstr("2026-12-28 ~ 2027-01-03"));
  EXPECT_EQ(app->TextOf("LPPoint_Text"), "");
  EXPECT_EQ(app->TextOf("BatteryCount_Text"), "X10");
  EXPECT_FALSE(app->Sees("Tutorial_Text"));

  PlayerInfo::GetInstnace()->SetHaveLeafletPoint(1500);
  PlayerInfo::GetInstnace()->SetDailyBaketBallParticipationCount(2);
  app->WaitUntil([&] { return app->TextOf("ParticipationCnt_Text") == "참여 가능 횟수 : 2"; });
  EXPECT_EQ(app->TextOf("LPPoint_Text"), "");
}

TEST_F(BasketballGameTest, AGameAfterItsAdvertReportsItsScoreOnceAndBackThenOnlyLeaves) {
  const int plays = PlaysLeft();
  OpenBasketball();
  app->WaitFor("AR 농구 대회");
  const auto& ranking = UIBasketBallRankingPopUp::Param().RankingData;
  EXPECT_THAT(app->TextOf("Duration_Text"), testing::StartsWith(ranking.start_date + " ~ " + ranking.end_date));
  app->Tap("게임 시작");
  app->Tap("광고 보기");
  EXPECT_TRUE(PlayUntilTheClockRunsSeeingTheBanner());
  EXPECT_EQ(PlaysLeft(), plays - 1);
  EXPECT_EQ(server.Member()["daily"]["basketball_plays_left"].AsInt(), plays - 1);

  for (int ball = 0; ball < 3; ++ball) Throw();
  EXPECT_EQ(screen->BallCount(), 3);
  app->WaitFor("FailPanel", 40);
  EXPECT_FALSE(SceneObject::FindAnywhere<BasketBallChest>()) << "a lost game leaves no chest";
  // The head-up display keeps the score over the goal; the throwing hint is gone with the game.
  const int score = BasketBallManager::Instance()->BbStageState.score;
  EXPECT_THAT(app->TextOf("TargetScoreText"), testing::StartsWith("목표 "));
  EXPECT_THAT(app->TextOf("CurrentScoreText"), testing::StartsWith(std::to_string(score) + "/"));
  EXPECT_FALSE(app->Sees("MissionStartPanel"));
  const Json sent = LastResult();
  EXPECT_EQ(sent["game_session_id"], GlobalConfig::GetInstance()->_s_gameSessionID());
  EXPECT_EQ(sent["score"].AsInt(), BasketBallManager::Instance()->BbStageState.score);
  EXPECT_EQ(sent["ball_count"].AsInt(), 3);
  EXPECT_THAT(sent["current_time"].AsString(),
              testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}"));

  // The real score was reported: back must not overwrite it with a forfeit.
  app->Tap("BackButton");
  WaitForTheMainScene();
  EXPECT_EQ(server.Count("AI308"), 1);
}

// Closed, the help notice fades out through its own animator, and the summon button comes once that has ended.
TEST_F(BasketballGameTest, TheHelpNoticeFadesOutBeforeTheSummonButtonComes) {
  PlayARGame();
  WaitForState(GAME_STATE::Notice);
  const Ref<Animator> fade = screen->Child("HelpPanel")->GetComponentInChildren<Animator>();
  ASSERT_TRUE(fade);
  EXPECT_TRUE(fade->GetBool("IsVisibleBG"));
  app->Tap("확인");
  std::vector<std::string> seen;
  app->WaitUntil([&] {
    if (app->Sees("SummonPanel")) return true;
    if (seen.empty() || seen.back() != fade->CurrentState()) seen.push_back(fade->CurrentState());
    return false;
  });
  EXPECT_THAT(seen, testing::Contains("Hide"));
  EXPECT_EQ(seen.back(), "Idle");
  EXPECT_FALSE(app->Sees("HelpPanel"));
}

// The countdown shows its four pictures in order, a second each, and the last one's animator goes on "Go".
TEST_F(BasketballGameTest, TheCountdownShowsItsFourPicturesInOrderAndEndsOnGo) {
  PlayARGame();
  WaitForState(GAME_STATE::Notice);
  app->Tap("확인");
  app->Tap("피보 소환하기");
  WaitForState(GAME_STATE::CountDown);
  const Ref<Image> picture = screen->Child<Image>("StartCountdown_Img");
  const Ref<Animator> animator = picture->Object()->GetComponentInParent<Animator>();
  ASSERT_TRUE(animator);
  // Each picture in turn, with the animator's state when it left the screen.
  std::vector<std::string> shown;
  std::string state;
  app->WaitUntil(
      [&] {
        const std::string path = picture->GetSprite().Path();
        if (!picture->Object()->ActiveInHierarchy()) return screen->CurrentState() == GAME_STATE::Play;
        if (shown.empty() || shown.back() != path) shown.push_back(path);
        state = animator->CurrentState();
        return false;
      },
      20);
  EXPECT_THAT(shown, testing::ElementsAre("art/basketball/countdown/0", "art/basketball/countdown/1",
                                          "art/basketball/countdown/2", "art/basketball/countdown/3"));
  EXPECT_EQ(state, "Go");
}

// A throw sounds from the ball itself, not from the sound centre.
TEST_F(BasketballGameTest, AThrowSoundsFromTheBallsOwnSource) {
  PlayARGame();
  PlayUntilTheClockRuns();
  const Ref<Basketball> ball = BasketBallManager::Instance()->BbStageState.BasketBall;
  const Ref<AudioSource> source = ball->Object()->GetComponent<AudioSource>();
  ASSERT_TRUE(source);
  EXPECT_FALSE(source->IsPlaying());
  app->Drag(Vector2(225, 150), Vector2(235, 520));
  app->WaitUntil([&] { return ball->IsThrown(); });
  EXPECT_TRUE(source->IsPlaying());
  // The sound centre's first source carries its one-shot effects.
  EXPECT_FALSE(SoundCenter::GetInstance()->Object()->GetComponent<AudioSource>()->IsPlaying());
}

TEST_F(BasketballGameTest, AForfeitInTheLastSecondsReportsNothingScoredAndSilencesTheWarning) {
  PlayARGame();
  PlayUntilTheClockRuns();
  Throw();
  app->WaitUntil([] { return BasketBallManager::Instance()->RemainedTime <= 4; }, 40);
  ASSERT_TRUE(LoopPlays());
  app->Tap("BackButton");
  WaitForTheMainScene();
  EXPECT_EQ(server.Count("AI308"), 1);
  EXPECT_EQ(LastResult()["score"].AsInt(), 0);
  EXPECT_EQ(LastResult()["ball_count"].AsInt(), 0);

  // The back key leaves without a result, and silences the warning as well.
  PlayARGame();
  PlayUntilTheClockRuns();
  app->WaitUntil([] { return BasketBallManager::Instance()->RemainedTime <= 4; }, 40);
  ASSERT_TRUE(LoopPlays());
  app->Back();
  app->WaitForText("이전 씬 으로 돌아가시겠습니까 ?");
  app->Tap("Yes_Btn");
  WaitForTheMainScene();
  EXPECT_EQ(server.Count("AI308"), 1);
}

// The clock counts whole seconds up and stops at "0"; the ball that waits at the time-out can still be thrown until
// the game ends, and back does nothing while the result is on its way.
TEST_F(BasketballGameTest, TheWaitingBallCountsAfterTheTimeOutAndBackWaitsForTheResult) {
  server.PatchReply("AI307", R"({"limit_time": 3, "target_score": 500})");
  PlayARGame();
  PlayUntilTheClockRuns();
  const Ref<BasketBallManager> game = BasketBallManager::Instance();
  app->WaitUntil([&] { return game->RemainedTime > 0 && game->RemainedTime < 0.5; }, 10);
  EXPECT_EQ(app->TextOf("TimeoutCount"), "1");
  app->WaitUntil([&] { return game->IsTimeout(); }, 10);
  EXPECT_EQ(app->TextOf("TimeoutCount"), "0");
  EXPECT_EQ(screen->CurrentState(), GAME_STATE::Play);
  app->Drag(Vector2(225, 150), Vector2(235, 520));
  EXPECT_EQ(screen->BallCount(), 1);

  // A reply comes in before the next frame's input, so the press is made in the frame that sends the result.
  WaitForState(GAME_STATE::End, 10);
  ASSERT_TRUE(TroviWebNet::Instance()->Send());
  screen->OnClickBackButton();
  app->WaitFor("FailPanel", 10);
  EXPECT_EQ(Scenes::CurrentName(), "PibboBasketballSceneNew");
  EXPECT_EQ(server.Count("AI308"), 1);
  EXPECT_EQ(LastResult()["ball_count"].AsInt(), 1);
}

// The result "error" still counts as answered: the won game's popup opens, and the server's text shows over it.
TEST_F(BasketballGameTest, AWonGameOpensTheCouponBookEvenWhenTheResultSaysError) {
  server.PatchReply("AI307", R"({"limit_time": 3, "target_score": 0})");
  server.PatchReply("AI308", R"({"result": "error", "result_text": "이미 기록된 게임입니다."})");
  PlayARGame();
  PlayUntilTheClockRuns();
  Confirm("이미 기록된 게임입니다.");
  app->WaitFor("UICouponBookResultPopUp");
  EXPECT_EQ(screen->CurrentState(), GAME_STATE::ChestOpen);
  EXPECT_EQ(server.LastRequest("AI502").Value("game_session_id"), GlobalConfig::GetInstance()->_s_gameSessionID());
}

// The won game's replay asks first and starts again without an advert, reloading the scene; "no" sends nothing, and
// once the event has closed the event's own notice answers instead of the question.
TEST_F(BasketballGameTest, AReplayAsksThenStartsAgainWithoutAnAdvertUnlessTheEventHasClosed) {
  server.PatchReply("AI307", R"({"limit_time": 3, "target_score": 0})");
  BatteryManager::Instance()->ReqeustGetBatteryStatus();
  app->WaitForIdle();
  const int plays = PlaysLeft();
  PlayARGame();
  PlayUntilTheClockRuns();
  // The sandbox gives a piece only for its own target, which this game missed.
  Confirm("이긴 농구 게임에만 조각을 드립니다.");
  const Ref<UIBasketBall> firstScreen = screen;

  app->Tap("Replay_Btn");
  app->WaitForText(BasketBallManager::REPLAY_QUESTION);
  app->Tap("No_Btn");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI307"), 1);
  EXPECT_TRUE(app->Sees("UICouponBookResultPopUp"));

  app->Tap("Replay_Btn");
  app->WaitForText(BasketBallManager::REPLAY_QUESTION);
  server.PatchReply("AI307", R"({"limit_time": 3, "target_score": 0})");
  app->Tap("Yes_Btn");
  app->WaitUntil([&] { return server.Count("AI307") == 2; });
  EXPECT_FALSE(app->Sees("UIADNoticePopUp"));
  EXPECT_EQ(server.LastRequest("AI307").Value("tutorial_flag"), "0");
  EXPECT_EQ(PlaysLeft(), plays - 2);
  WaitForState(GAME_STATE::Notice);
  EXPECT_NE(screen, firstScreen) << "the basketball scene loads again";

  PlayUntilTheClockRuns();
  Confirm("이긴 농구 게임에만 조각을 드립니다.");
  server.PatchState(R"({"content": {"rules": {"basketball_status": 0}}})");
  EventStatusCheckManager::Instance()->RequestStatus();
  app->WaitForIdle();
  app->Tap("Replay_Btn");
  app->WaitForText("현회차 AR농구 이벤트가 종료되었습니다.");
  EXPECT_FALSE(app->SeesText(BasketBallManager::REPLAY_QUESTION));
  EXPECT_EQ(server.Count("AI307"), 2);
}

TEST_F(BasketballGameTest, ARefusedStartGivesTheDaysPlayBack) {
  const int plays = PlaysLeft();
  server.Refuse("AI307", "no_chance", "획득 기회가 없습니다.");
  PlayARGame();
  Confirm("획득 기회가 없습니다.");
  EXPECT_EQ(PlaysLeft(), plays);
  EXPECT_NE(Scenes::CurrentName(), "PibboBasketballSceneNew");
}

// The day's plays are checked before the advert: with none left the start button says so and offers no advert.
TEST_F(BasketballGameTest, WithNoPlayLeftTheStartButtonSaysSoAndOffersNoAdvert) {
  PlayerInfo::GetInstnace()->SetDailyBaketBallParticipationCount(0);
  OpenBasketball();
  app->WaitFor("AR 농구 대회");
  app->Tap("게임 시작");
  app->WaitForText("오늘 참여 할 수 있는 횟수를 모두 사용 하셨습니다.");
  EXPECT_FALSE(app->Sees("UIADNoticePopUp"));
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI307"), 0);
  EXPECT_TRUE(app->Sees("UIBasketBallRankingPopUp"));
}

// A forfeit ends no tutorial: the next start is sent as the tutorial's again (which the server then refuses, as its
// free game was taken).
TEST_F(BasketballGameTest, AForfeitedTutorialGameLeavesTheNextStartATutorialOne) {
  StartTheTutorialGame();
  app->Tap("알겠어요");
  app->Tap("BackButton");
  WaitForTheMainScene();
  EXPECT_EQ(LastResult()["score"].AsInt(), 0);
  EXPECT_EQ(PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.ar_basketball, 0);
  EXPECT_EQ(server.Member()["tutorial_status"]["ar_basketball"].AsInt(), 0);
  PlayARGame();
  app->WaitUntil([&] { return server.Count("AI307") == 2; });
  EXPECT_EQ(server.LastRequest("AI307").Value("tutorial_flag"), "1");
  app->WaitForText("튜토리얼 게임은 한 번만 무료로 할 수 있습니다.");
}

// Skipping the tutorial ends it: back on the main scene, with the server told, and the next start an ordinary one.
TEST_F(BasketballGameTest, SkippingTheTutorialReportsItAndTheNextGameIsAnOrdinaryOne) {
  StartTheTutorialGame();
  app->Tap("건너뛰기");
  app->Tap("예");
  WaitForTheMainScene();
  EXPECT_EQ(server.LastRequest("AI114").Value("tutorial_type"), "3");
  EXPECT_EQ(server.LastRequest("AI114").Value("status"), "SKIP");
  EXPECT_EQ(server.Member()["tutorial_status"]["ar_basketball"].AsInt(), 1);
  EXPECT_EQ(PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.ar_basketball, 1);
  PlayARGame();
  WaitForState(GAME_STATE::Notice);
  EXPECT_EQ(server.LastRequest("AI307").Value("tutorial_flag"), "0");
}

// The first game is the tutorial's: free, frozen at the swipe area until it is read, timed from the first throw, and
// reported complete once its result is saved, so that the next game is an ordinary one.
TEST_F(BasketballGameTest, TheTutorialGameIsFreeWaitsForItsFirstThrowAndEndsTheTutorial) {
  server.SeedMember(R"({"tutorial_status": {"ar_basketball": 0}})");
  PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.ar_basketball = 0;
  const int plays = PlaysLeft();
  const int64_t batteries = server.Member()["batteries"].AsInt64();
  PlayARGame();
  WaitForState(GAME_STATE::Notice);
  EXPECT_EQ(server.LastRequest("AI307").Value("tutorial_flag"), "1");
  EXPECT_FALSE(SceneObject::Root().Find("AROnOff_Toggle")->ActiveSelf()) << "the tutorial's game keeps the camera on";
  EXPECT_EQ(PlaysLeft(), plays);
  app->Tap("알겠어요");
  app->Tap("확인");
  app->Tap("피보 소환하기");
  app->WaitFor("해 볼게요", 20);
  app->Wait(3);
  EXPECT_EQ(screen->CurrentState(), GAME_STATE::CountDown);  // frozen while the step is read
  app->Tap("해 볼게요");
  WaitForState(GAME_STATE::Play);
  app->Wait(2);
  EXPECT_FLOAT_EQ(BasketBallManager::Instance()->RemainedTime, BasketBallDataManager::SharedData().GameTime);
  Throw();
  EXPECT_LT(BasketBallManager::Instance()->RemainedTime, BasketBallDataManager::SharedData().GameTime);
  app->WaitFor("FailPanel", 40);
  app->WaitForIdle();
  EXPECT_EQ(server.Member()["tutorial_status"]["ar_basketball"].AsInt(), 1);
  EXPECT_EQ(server.Member()["batteries"].AsInt64(), batteries);
  EXPECT_EQ(PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.ar_basketball, 1);
  app->Tap("메인으로 돌아가기");
  WaitForTheMainScene();
  PlayARGame();
  WaitForState(GAME_STATE::Notice);
  EXPECT_EQ(server.LastRequest("AI307").Value("tutorial_flag"), "0");
}

static bool Shown(std::string_view name) { return SceneObject::Root().Find(name)->ActiveSelf(); }

TEST_F(BasketballGameTest, TheARSwitchTradesTheCameraForTheSkyAndBack) {
  PlayARGame();
  PlayUntilTheClockRuns();
  EXPECT_TRUE(Shown("AROnOff_Toggle"));
  const auto look = [] {
    return std::vector<bool>{Shown("AROn_Img"), Shown("AROff_Img"), Shown("BackgroundPlane"), Shown("Skybox")};
  };
  EXPECT_THAT(look(), testing::ElementsAre(true, false, true, false));
  app->Tap("AROnOff_Toggle");
  EXPECT_THAT(look(), testing::ElementsAre(false, true, false, true));
  app->Shot("basketball-ar-off");
  app->Tap("AROnOff_Toggle");
  EXPECT_THAT(look(), testing::ElementsAre(true, false, true, false));
}

// The field stands still in front of the screen: the camera's tracking is stopped once it reports itself running.
TEST_F(BasketballGameTest, TheCamerasTrackingIsStoppedOnceItRuns) {
  const auto camera = std::make_shared<TrackingCamera>();
  Provide<platform::ArCamera>(camera);
  PlayARGame();
  WaitForState(GAME_STATE::Notice);
  app->Wait(1);
  EXPECT_TRUE(camera->started);
  EXPECT_EQ(camera->trackerStops, 0);
  camera->trackerReady = true;
  app->WaitUntil([&] { return camera->trackerStops == 1; }, 2);
  app->Wait(0.5);
  EXPECT_EQ(camera->trackerStops, 1);
}

// A new level shows the score against the next level until the next goal, which shows it against the target again.
TEST_F(BasketballGameTest, ALevelShowsItsNextThresholdUntilTheNextGoalShowsTheTargetAgain) {
  server.PatchReply(
      "AI307", R"({"limit_time": 60, "target_score": 50, "level_data": {"level1": 10, "level2": 100, "level3": 200}})");
  PlayARGame();
  PlayUntilTheClockRuns();
  const Ref<BasketBallManager> game = BasketBallManager::Instance();
  const auto text = [&](const char* name) { return screen->Object()->Child<Text>(name)->Value(); };
  const auto goal = [&] {
    game->ReadyNextBall();
    const Ref<Collider> ball = game->BbStageState.BasketBall->Object()->GetComponent<Collider>();
    game->GoalInBasketBall(ball);
    game->GoalOutBasketBall(ball);
  };
  goal();
  EXPECT_EQ(text("LevelText"), "LV.1");
  EXPECT_EQ(text("TargetScoreText"), "목표 100");
  EXPECT_EQ(text("CurrentScoreText"), "10/100");
  goal();
  EXPECT_EQ(text("LevelText"), "LV.1");
  EXPECT_EQ(text("CurrentScoreText"), "30/50");
}

// The won game leaves a chest where the mascot stood; tapped before the result is answered, it opens and leads to the
// coupon book once, whatever comes after.
TEST_F(BasketballGameTest, AWonGamesChestOpensOnATapAndLeadsToTheRewardOnce) {
  server.PatchReply("AI307", R"({"limit_time": 3, "target_score": 0})");
  server.Delay("AI308", 4000);
  PlayARGame();
  EXPECT_FALSE(PlayUntilTheClockRunsSeeingTheBanner()) << "no goal banner for a goal of 0";
  WaitForState(GAME_STATE::End);
  // A round with no goal shows none, and the score alone.
  EXPECT_FALSE(app->Sees("TargetScoreText"));
  EXPECT_EQ(screen->Object()->Child<Text>("TargetScoreText")->Value(), "");
  EXPECT_EQ(app->TextOf("CurrentScoreText"), "0");
  EXPECT_FALSE(app->Sees("MissionStartPanel"));
  const Ref<BasketBallChest> chest = SceneObject::FindAnywhere<BasketBallChest>();
  ASSERT_TRUE(chest);
  EXPECT_THAT(
      (std::vector<bool>{chest->closed->ActiveSelf(), chest->opened->ActiveSelf(), chest->effect->ActiveSelf()}),
      testing::ElementsAre(true, false, false));
  app->Wait(0.5);
  app->Shot("basketball-chest");
  const Vector3 point = Camera::Main()->WorldToScreen(chest->closed->Position() + Vector3(0, 2, 0));
  ASSERT_GT(point.z, 0);
  app->TapAt({point.x, point.y});
  EXPECT_EQ(screen->CurrentState(), GAME_STATE::ChestOpen);
  EXPECT_THAT(
      (std::vector<bool>{chest->closed->ActiveSelf(), chest->opened->ActiveSelf(), chest->effect->ActiveSelf()}),
      testing::ElementsAre(false, true, true));
  app->WaitFor("UICouponBookResultPopUp");
  app->WaitUntil([&] { return server.Count("AI502") == 1; }, 20);
  app->Wait(1);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI308"), 1);
  EXPECT_EQ(server.Count("AI502"), 1) << "the answered result does not open the reward again";
  app->TapAt({point.x, point.y});
  EXPECT_EQ(server.Count("AI502"), 1);
}

// Three pictures, the back key ignored, and the setting stored only as the last tap closes it.
TEST_F(BasketballGameTest, ThePictureGuideShowsItsThreePicturesAndOnlyItsEndClosesIt) {
  const auto guide = ShowPopup<UIBasketBallSceneTutorialPopUp>();
  app->WaitFor("Slide_Btn");
  EXPECT_EQ(guide->ImageCount(), 1);
  app->Back();
  app->Step();
  EXPECT_TRUE(app->Sees("Slide_Btn"));
  app->Tap("Slide_Btn");
  app->Tap("Slide_Btn");
  EXPECT_EQ(guide->ImageCount(), 3);
  EXPECT_EQ(Use<Settings>().GetInt(UIBasketBallSceneTutorialPopUp::KEY), 0);
  app->Tap("Slide_Btn");
  app->WaitUntilGone("Slide_Btn");
  EXPECT_EQ(Use<Settings>().GetInt(UIBasketBallSceneTutorialPopUp::KEY), 1);
}

}  // namespace
}  // namespace Trovi
