#include <algorithm>

#include "api/game_actions.h"
#include "ar_games/second_game/book_camera_script.h"
#include "ar_games/second_game/token_find_data_manager.h"
#include "ar_games/second_game/token_find_manager.h"
#include "ar_games/second_game/ui_find_token.h"
#include "core/popup/notices.h"
#include "core/popup/ui_notice_popup.h"
#include "core/sound/sound_center.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer_events.h"
#include "engine/world/animator.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "main/battery/battery_manager.h"
#include "net/request_cipher.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using GAME_STATE = UIFindToken::GAME_STATE;

constexpr char kOneQuiz[] = R"({"content": {"quizzes": [
    {"quiz_id": 3000000000, "quiz_type": 1, "question": "피보는 보라색이다.", "answer": 1}]}})";

// The second game's scene with a session the sandbox knows, as a hand-off would give it.
class SecondGameTest : public AppTest {
 protected:
  void SetUp() override {
    server.PatchState(kOneQuiz);
    SignIn();
    server.SeedMember(R"({"token_game": {"id": "TF77", "symbol": "QRB", "min": 1, "max": 2}})");
    TokenFindDataManager::SetMiningToken(false, "TF77", "");
    Scenes::Load("TokenFindScene");
    app->WaitUntil([&] { return (screen = SceneObject::FindAnywhere<UIFindToken>()) != nullptr; });
    game = TokenFindManager::Instance();
    app->Step();
  }

  // Help, summoning and the start, up to the search's first second.
  void StartTheSearch() {
    app->Tap("알겠어요");
    app->WaitFor("Summon_Btn", 2);
    app->Tap("피보 부르기");
    app->WaitFor("Start_Btn", 5);
    app->Tap("찾기 시작");
  }
  Ref<SceneObject> LivePortal() const {
    for (const Ref<SceneObject>& portal : game->BlackholePool()) {
      if (portal->ActiveSelf()) return portal;
    }
    return nullptr;
  }
  Json LastResult(const std::string& code) const { return server.LastRequest(code).entry["deciphered"]["data"]; }
  // The record as the app wrote it, its members in their order.
  std::string LastRecord(const std::string& code) const {
    return RequestCipher::DecryptVideoURL(server.LastRequest(code).Value("data"));
  }
  static bool LoopPlays() { return SoundCenter::GetInstance()->IsPlayEffectSnd(); }
  void WaitForTheMainScene() {
    app->WaitUntil([] { return Scenes::CurrentName() == "MainScene"; });
    EXPECT_FALSE(LoopPlays());
  }

  Ref<UIFindToken> screen;
  Ref<TokenFindManager> game;
};

TEST_F(SecondGameTest, TheSearchRunsOutAndTheFailureGoesOutWithTheRandomSpotResult) {
  EXPECT_TRUE(app->Sees("Help_Panel"));
  EXPECT_FALSE(app->Sees("Back_Btn"));
  StartTheSearch();
  ASSERT_TRUE(game->MyPibbo);
  EXPECT_TRUE(game->IsPibboReady);
  // Three seconds of getting ready, and the clock stands at 60.
  app->Wait(2.9);
  EXPECT_EQ(app->TextOf("Countdown_Text"), "60");
  app->WaitUntil([&] { return LivePortal() != nullptr; }, 5);
  for (const Ref<SceneObject>& portal : game->BlackholePool()) {
    EXPECT_EQ(portal->LocalScale().z, 0);
    EXPECT_GE(portal->Position().y, 0);
  }

  app->WaitUntil([&] { return game->RemainedTime <= 5.2f; }, 60);
  EXPECT_FALSE(LoopPlays());
  app->WaitUntil([&] { return game->RemainedTime <= 5; }, 1);
  EXPECT_TRUE(LoopPlays());
  app->WaitFor("TimeOver_Text", 6);
  EXPECT_FALSE(LoopPlays());
  EXPECT_EQ(screen->State(), GAME_STATE::End);
  EXPECT_EQ(LivePortal(), nullptr);
  app->WaitFor("MissionFail_Panel");
  app->WaitForIdle();
  EXPECT_EQ(LastRecord("AI321"),
            R"({"mining_session_id":"TF77","random_box_result":"fail","quiz_id":"0","quiz_answer":"0"})");
  EXPECT_EQ(app->TextOf("Tutorial_Text"), "다음기회에 ~!");
  app->Tap("나가기");
  WaitForTheMainScene();
}

TEST_F(SecondGameTest, AFindOpensTheQuizAndARightAnswerShowsTheTokensWon) {
  StartTheSearch();
  app->WaitUntil([&] { return LivePortal() != nullptr; }, 8);
  // Nothing in the game hands a tapped portal to this screen, so the test does.
  screen->StartRoutine(screen->OpenPortal(true, LivePortal()));
  app->WaitFor("Quiz_Panel", 15);
  EXPECT_EQ(game->CouponCount, 1);
  EXPECT_FALSE(app->Sees("Back_Btn"));
  EXPECT_EQ(app->TextOf("QuizMessage_Text"), "피보는 보라색이다.");
  EXPECT_EQ(app->TextOf("QuizTimer_Text"), "60");
  // One countdown: the search's stopped clock and its call to touch a portal go with the search.
  EXPECT_FALSE(app->Sees("Countdown_Text"));
  EXPECT_FALSE(app->SeesText("나타난 블랙홀을 터치하세요!"));
  app->Tap("O");
  app->WaitFor("MissionSuccess_Panel");
  const Json sent = LastResult("AI321");
  EXPECT_EQ(sent["mining_session_id"], "TF77");
  EXPECT_EQ(sent["random_box_result"], "success");
  EXPECT_EQ(sent["quiz_id"], "-1294967296");
  EXPECT_EQ(sent["quiz_answer"], "1");
  EXPECT_TRUE(app->TextOf("CoinCount_Text").starts_with("토큰 "));
  app->Tap("확인");
  WaitForTheMainScene();
}

// The camera stands above the mascot, so its face tilts up towards it.
TEST_F(SecondGameTest, TheMascotComesUpFacingTheCameraFromBelow) {
  app->Tap("알겠어요");
  app->WaitFor("Summon_Btn", 2);
  app->Tap("피보 부르기");
  app->WaitUntil([&] { return game->MyPibbo != nullptr; }, 5);
  const Vector3 toCamera = (game->ArCamera->Object()->Position() - game->MyPibbo->Position()).Normalized();
  ASSERT_GT(toCamera.y, 0.05f);
  EXPECT_NEAR(Dot(-game->MyPibbo->Forward(), toCamera), 1, 1e-4f);
}

TEST_F(SecondGameTest, AWaveMakesThreePortalsRoundTheMascotPulledTowardsTheWorldsOrigin) {
  app->Tap("알겠어요");
  app->WaitFor("Summon_Btn", 2);
  app->Tap("피보 부르기");
  app->WaitFor("Start_Btn", 5);
  const Vector3 origin{10, 0, 10};
  game->MyPibbo->SetPosition(origin);
  game->SpawnBlackholeCo = game->StartRoutine(game->SpawnBlackhole());
  app->WaitUntil(
      [&] {
        return std::ranges::all_of(game->BlackholePool(), [](const auto& portal) { return portal->ActiveSelf(); });
      },
      10);
  for (const Ref<SceneObject>& portal : game->BlackholePool()) {
    const Vector3 computed = portal->Position() * (1 / game->BlackholeDistance);
    const float across = Vector3{computed.x - origin.x, 0, computed.z - origin.z}.Length();
    EXPECT_GE(across, 1 - 1e-3f);
    EXPECT_LE(across, 3 + 1e-3f);
    EXPECT_GE(computed.y, 0);
    EXPECT_LE(computed.y, 1.5f + 1e-3f);
  }
  // Each portal is a flat disc that turns its face to the camera.
  const Vector3 eye = game->ArCamera->Object()->Position();
  app->WaitUntil(
      [&] {
        return std::ranges::all_of(game->BlackholePool(), [&](const auto& portal) {
          return Dot(portal->Forward(), (eye - portal->Position()).Normalized()) > 1 - 1e-4f;
        });
      },
      2);
  // With all three up, a further wave finds no portal to place and moves none of them.
  std::vector<Vector3> placed;
  for (const Ref<SceneObject>& portal : game->BlackholePool()) placed.push_back(portal->Position());
  const RoutineHandle again = game->StartRoutine(game->SpawnBlackhole());
  app->WaitUntil([&] { return !again.IsRunning(); }, 10);
  ASSERT_EQ(game->BlackholePool().size(), placed.size());
  for (size_t i = 0; i < placed.size(); ++i) EXPECT_EQ(game->BlackholePool()[i]->Position(), placed[i]);
}

TEST_F(SecondGameTest, ARefusedAnswerEndsOnTheFailurePanelWithItsWayOut) {
  StartTheSearch();
  app->WaitUntil([&] { return LivePortal() != nullptr; }, 8);
  screen->StartRoutine(screen->OpenPortal(true, LivePortal()));
  app->WaitFor("Quiz_Panel", 15);
  server.Refuse("AI321", "invalid_session", "이미 끝난 게임입니다.");
  app->Tap("X");
  Confirm("이미 끝난 게임입니다.");
  app->WaitFor("MissionFail_Panel");
  EXPECT_FALSE(app->Sees("Quiz_Panel"));
  app->Tap("나가기");
  WaitForTheMainScene();
}

TEST_F(SecondGameTest, AnEmptyQuizListEndsTheFindWithAWayOutAndNoResult) {
  server.Reply("AI310", R"({"result": "ok", "result_text": "", "data": []})");
  StartTheSearch();
  app->WaitUntil([&] { return LivePortal() != nullptr; }, 8);
  screen->StartRoutine(screen->OpenPortal(true, LivePortal()));
  app->WaitFor("MissionFail_Panel", 15);
  EXPECT_FALSE(app->Sees("Quiz_Panel"));
  EXPECT_EQ(game->SelectedQuizIndex(), -1);
  EXPECT_EQ(server.Count("AI321"), 0);
  // A restart needs batteries, and then starts the live game at a random spot once the player agrees to play far
  // from it.
  BatteryManager::Instance()->Data().battery_quantity = 0;
  app->Tap("MissionFailRestart_Btn");
  Confirm("배터리가 없습니다.");
  BatteryManager::Instance()->Data().battery_quantity = 10;
  app->Tap("MissionFailRestart_Btn");
  app->WaitForText("에어드랍 위치와 거리가 멉니다.");
  app->Tap("예");
  // It carries the symbol that the start's record last held: none here, which the server refuses.
  Confirm("없는 토큰입니다.");
  EXPECT_EQ(server.Count("AI319"), 1);
  // At a known token stop it starts without asking.
  SharedGame().TokenStopID = "7";
  app->Tap("MissionFailRestart_Btn");
  Confirm("없는 토큰입니다.");
  EXPECT_EQ(server.Count("AI319"), 2);
  SharedGame().TokenStopID.clear();
  app->Tap("나가기");
  WaitForTheMainScene();
}

// Only the screen waits for a quiz; without it, a list that comes picks none.
TEST_F(SecondGameTest, AQuizListThatNoScreenWaitsForPicksNoQuiz) {
  screen->Object()->Destroy();
  app->WaitUntil([&] { return !screen; });
  game->PlayQuizSequence();
  app->WaitUntil([&] { return server.Count("AI310") == 1; });
  app->WaitForIdle();
  EXPECT_EQ(game->SelectedQuizIndex(), -1);
  EXPECT_EQ(game->GetQuizID(), 0u);
}

TEST_F(SecondGameTest, AQuizLeftUnansweredClosesAfterSixtySecondsWithoutAResult) {
  StartTheSearch();
  app->WaitUntil([&] { return LivePortal() != nullptr; }, 8);
  screen->StartRoutine(screen->OpenPortal(true, LivePortal()));
  app->WaitFor("Quiz_Panel", 15);
  app->Wait(60.4 - 1.0 / 60);
  EXPECT_EQ(app->TextOf("QuizTimer_Text"), "0");
  EXPECT_TRUE(app->Sees("Quiz_Panel"));
  app->Wait(0.25);
  EXPECT_FALSE(app->Sees("Quiz_Panel"));
  EXPECT_TRUE(app->Sees("MissionFail_Panel"));
  EXPECT_EQ(server.Count("AI321"), 0);
}

TEST_F(SecondGameTest, GivingUpInTheLastSecondsSendsOneFixedSpotFailureAndSilencesTheClock) {
  StartTheSearch();
  app->WaitUntil([&] { return game->RemainedTime <= 4; }, 62);
  EXPECT_TRUE(LoopPlays());
  server.Delay("AI322", 500);
  app->Tap("Back_Btn");
  app->Step();
  app->Tap("Back_Btn");
  WaitForTheMainScene();
  EXPECT_EQ(server.Count("AI322"), 1);
  EXPECT_EQ(server.Count("AI321"), 0);
  EXPECT_EQ(LastRecord("AI322"),
            R"({"mining_session_id":"TF77","random_box_result":"fail","quiz_id":"0","quiz_answer":"0"})");
  EXPECT_FALSE(server.Member().Has("token_game"));
}

// The book takes its taps through the camera's raycaster: none while taps are not allowed, nor one that a button of
// the screen takes, and only the first once they are.
TEST_F(SecondGameTest, TheBookOpensOnceToATapWhileTapsAreAllowed) {
  const Ref<BookCameraScript> book = SceneObject::FindAnywhere<BookCameraScript>();
  ASSERT_TRUE(book);
  const Vector3 point = game->ArCamera->WorldToScreen(book->Object()->Position());
  const Vector2 onTheBook{point.x, point.y};
  const Vector2 onTheButton{point.x, point.y - 50};
  const Ref<Animator> opening = book->Object()->Find<Animator>("Book_Touch");
  const Ref<Collider> box = book->GetComponent<Collider>();
  const Ref<AudioSource> sound = book->GetComponent<AudioSource>();
  ASSERT_TRUE(box->Raycast(game->ArCamera->ScreenRay(onTheButton)));
  ASSERT_EQ(PointerEvents::ObjectAt(onTheButton), app->Find("HelpClose_Btn"));
  app->TapAt(onTheButton);
  app->WaitUntilGone("Help_Panel");
  app->TapAt(onTheBook);
  EXPECT_EQ(opening->GetInteger("State"), 0);
  EXPECT_TRUE(box->Enabled());

  app->Tap("피보 부르기");
  app->WaitFor("Start_Btn", 5);
  app->Tap("찾기 시작");
  // The first portal comes a second at the earliest after taps are allowed, so none stands in front of the book yet.
  app->WaitUntil([&] { return game->ARCamPhysicsRaycaster->Enabled(); }, 5);
  ASSERT_EQ(PointerEvents::ObjectAt(onTheBook), nullptr);
  app->TapAt(onTheBook);
  EXPECT_EQ(opening->GetInteger("State"), 1);
  EXPECT_TRUE(book->Object()->Find("Book_Effect")->ActiveSelf());
  EXPECT_FALSE(box->Enabled());
  app->WaitUntil([&] { return book->Object()->Find("Book_Coins")->ActiveSelf() && !sound->IsPlaying(); }, 5);
  app->TapAt(onTheBook);
  EXPECT_FALSE(sound->IsPlaying());
}

// A give-up that the server refuses leaves the player in the game; a game without a session reports a null one.
TEST_F(SecondGameTest, ARefusedGiveUpStaysInTheSceneAndAMissingSessionGoesOutAsNull) {
  app->Tap("알겠어요");
  app->WaitFor("Back_Btn", 2);
  TokenFindDataManager::SharedData().MiningSessionID.reset();
  server.Refuse("AI322", "invalid_session", "이미 끝난 게임입니다.");
  app->Tap("Back_Btn");
  Confirm("이미 끝난 게임입니다.");
  app->WaitForIdle();
  EXPECT_EQ(Scenes::CurrentName(), "TokenFindScene");
  EXPECT_TRUE(screen);
  EXPECT_EQ(LastRecord("AI322"),
            R"({"mining_session_id":null,"random_box_result":"fail","quiz_id":"0","quiz_answer":"0"})");
}

// The far-spot question of a restart comes above a notice that is open, as the battery notice does, and leaves it.
TEST_F(SecondGameTest, TheFarSpotQuestionComesAboveAnOpenNotice) {
  BatteryManager::Instance()->Data().battery_quantity = 10;
  ShowNotice("먼저 열린 알림");
  app->WaitForText("먼저 열린 알림");
  game->OnClickRestartGame();
  app->WaitForText("에어드랍 위치와 거리가 멉니다.");
  EXPECT_EQ(SceneObject::FindAllAnywhere<UINoticePopUp>().size(), 2u);
}

}  // namespace
}  // namespace Trovi
