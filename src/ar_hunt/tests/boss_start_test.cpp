#include <optional>

#include "api/boss.h"
#include "ar_hunt/boss_event/ui_boss_start_popup.h"
#include "ar_hunt/game/hand_off.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "engine/base/format.h"
#include "engine/scene/scenes.h"
#include "net/command/web_net_manager.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using MONSTER_TYPE = HuntHandOff::MONSTER_TYPE;
using BossEvent = API::GetBossEventListResponse::EventData;

constexpr char kTooFar[] = "현재 보스와 거리가 멉니다.";

// The start popup of the running event's first spot, opened with what the player's place and entries are made to be.
class BossStartTest : public AppTest {
 protected:
  void SetUp() override {
    StartAtHome();
    auto& list = GetApi<API::GetBossEventList>();
    list.CompleteMsg = {this, [&](const API::GetBossEventListResponse& reply) { event = reply.event_data.at(0); }};
    list.Request();
    app->WaitUntil([&] { return event.has_value(); });
  }
  void Open(double lat, double lng) {
    ShowPopup<UIBossStartPopUp>(
        {.EventData = *event, .BossData = event->boss_data.at(0), .UserLat = lat, .UserLng = lng});
    app->WaitForIdle();
  }
  void SetTutorialDone(bool done) {
    PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.monster_boss = done ? 1 : 0;
    server.SeedMember(done ? R"({"tutorial_status": {"monster_boss": 1}})"
                           : R"({"tutorial_status": {"monster_boss": 0}})");
  }
  void WaitForTheBossScene() {
    app->WaitUntil([] { return Scenes::CurrentName() == "ArViewBossScene"; }, 20);
  }
  void BackToTheMainScene() {
    SceneController::GetInstance()->ChangeScene(SCENE_GENRE::MainScene);
    app->WaitUntil([] { return Scenes::CurrentName() == "MainScene"; }, 20);
    app->WaitForIdle();
  }

  std::optional<BossEvent> event;
};

TEST_F(BossStartTest, OnlyAPlayerBeyondTheRadiusIsAskedAndANoSendsNothing) {
  // At the spot with a radius of 0 the distance equals the radius: no question.
  event->boss_event_radius = 0;
  Open(37.5669, 126.9737);
  app->Tap("Start_Btn");
  WaitForTheBossScene();
  EXPECT_FALSE(app->SeesText(kTooFar));
  EXPECT_EQ(server.Count("AI813"), 1);
  EXPECT_EQ(server.LastRequest("AI813").Value("user_lat"), "37.5669");
  EXPECT_EQ(server.LastRequest("AI813").Value("spot_idx"), "1");

  BackToTheMainScene();
  event->boss_event_radius = 0;
  Open(37.56691, 126.9737);  // about a metre north
  app->Tap("Start_Btn");
  app->WaitForText(kTooFar);
  app->Tap("아니오");
  app->WaitUntilGone("UINoticePopUp");
  EXPECT_EQ(server.Count("AI813"), 1);
  app->Tap("Start_Btn");
  app->WaitForText(kTooFar);
  app->Tap("예");
  // The sandbox keeps to the event's own 500 m, so this start goes through.
  WaitForTheBossScene();
  EXPECT_EQ(server.Count("AI813"), 2);
}

// The server spends the entry and its answer is lost on the way: the start is sent once, and the player is told to
// look, with the second free entry still there.
TEST_F(BossStartTest, ASpotWhosePlaceIsNotANumberStartsNothing) {
  event->boss_data.at(0).boss_monster_lng = "east";
  Open(37.5669, 126.9737);
  app->Tap("Start_Btn");
  app->WaitForIdle();
  EXPECT_TRUE(app->Logged("A boss spot without a place"));
  EXPECT_FALSE(app->SeesText(kTooFar));
  EXPECT_EQ(server.Count("AI813"), 0);
  EXPECT_EQ(Scenes::CurrentName(), "MainScene");
}

TEST_F(BossStartTest, AStartWhoseAnswerIsLostIsNeverSentAgain) {
  server.Fault("AI813", "status", 1, Json::Object({{"status", 503}, {"perform", true}}));
  Open(37.5669, 126.9737);
  app->Tap("Start_Btn");
  app->WaitForText(ApiDataBase::START_UNSURE);
  app->Wait(1);
  EXPECT_EQ(server.Count("AI813"), 1);
  EXPECT_EQ(server.Member()["daily"]["boss_entries"]["1"].AsInt(), 1);
  EXPECT_NE(Scenes::CurrentName(), "ArViewBossScene");
}

// Free entries come first, then those for sale; the boss's figures are grouped by three.
TEST_F(BossStartTest, TheEntriesLineNamesWhatIsLeftAndTheBossHPIsGrouped) {
  struct Case {
    uint8_t free, freeLimit, forSale, forSaleLimit;
    const char* line;
  };
  const Case cases[] = {
      {1, 2, 3, 5, "참여 가능 횟수 1/2"},
      {0, 2, 3, 5, "구매 가능 횟수3/5"},
      {0, 2, 0, 5, "금일 참여 가능 횟수 모두 소진"},
  };
  event->boss_hp = 1'500'000;
  event->boss_grip_count = 7;
  event->boss_game_play_time = 45;
  for (const Case& each : cases) {
    event->possible_ticket_count = each.free;
    event->limit_ticket_count = each.freeLimit;
    event->possible_payment_ticket_count = each.forSale;
    event->limit_payment_ticket_count = each.forSaleLimit;
    Open(37.5669, 126.9737);
    EXPECT_EQ(app->TextOf("TicketCount_Text"), each.line);
    EXPECT_EQ(app->TextOf("MonsterHP_Text"), "1,500,000HP");
    EXPECT_EQ(app->TextOf("SuccessCount_Text"), "퇴치 횟수 : 7");
    EXPECT_EQ(app->TextOf("LimitTime_Text"), "45초");
    HidePopup<UIBossStartPopUp>();
    app->WaitUntilGone("TicketCount_Text");
  }
}

TEST_F(BossStartTest, WithNoEntryFreeOrForSaleItSaysSoAndSendsNothing) {
  event->possible_ticket_count = 0;
  event->possible_payment_ticket_count = 0;
  Open(37.5669, 126.9737);
  EXPECT_TRUE(app->SeesText("금일 참여 가능 횟수 모두 소진"));
  app->Tap("Start_Btn");
  app->WaitForText("금일 참여 가능 횟수가 모두 소진 되었습니다.");
  app->Wait(0.5);
  EXPECT_EQ(server.Count("AI813"), 0);
  EXPECT_FALSE(app->Sees("Pay_Btn"));
}

TEST_F(BossStartTest, TheFirstBossIsGuidedAndTheNextAfterItIsNot) {
  SetTutorialDone(false);
  Open(37.5669, 126.9737);
  app->Tap("Start_Btn");
  WaitForTheBossScene();
  EXPECT_EQ(server.LastRequest("AI813").Value("tutorial_flag"), "1");
  EXPECT_EQ(CurrentHunt().CurMonsterType, static_cast<MONSTER_TYPE>(34));
  EXPECT_EQ(CurrentHunt().GameSessionID, server.Member()["hunt"]["id"].AsString());

  // The guided hunt's result marks the tutorial done on the phone; the next start is a plain boss.
  BackToTheMainScene();
  SetTutorialDone(true);
  Open(37.5669, 126.9737);
  app->Tap("Start_Btn");
  WaitForTheBossScene();
  EXPECT_EQ(server.LastRequest("AI813").Value("tutorial_flag"), "0");
  EXPECT_EQ(CurrentHunt().CurMonsterType, MONSTER_TYPE::Boss);
  EXPECT_TRUE(CurrentHunt().BossGameData);
}

// An entry bought for a start that the server then refused is used by the next tap on start, rather than bought and
// paid for a second time: the popup's counts still say that none is left.
TEST_F(BossStartTest, AnEntryBoughtForARefusedStartIsUsedByTheNextOne) {
  event->possible_ticket_count = 0;
  event->possible_payment_ticket_count = 2;
  Open(37.5668, 126.9782);
  server.Refuse("AI813", "error", "잠시 후 다시 시도해 주세요.");
  app->Tap("Start_Btn");
  app->WaitForText("보스 도전권");
  app->Tap("예");
  app->WaitFor("Pay_Btn");
  app->Tap("Pay_Btn");
  app->WaitForText("잠시 후 다시 시도해 주세요.");
  while (app->Sees("UINoticePopUp")) {  // the purchase's own notice is under it
    app->Tap("확인");
    app->Wait(0.5);
  }
  EXPECT_EQ(server.Count("AI813"), 1);
  app->Tap("Start_Btn");
  WaitForTheBossScene();
  EXPECT_EQ(server.Count("AI813"), 2);
  EXPECT_EQ(server.Count("AI755"), 1);
}

}  // namespace
}  // namespace Trovi
