/*
 * Plays hunts through the app's own screens and compares what the player sees with the member
 * record the test server keeps. A test that needs a particular member seeds the server before
 * StartAtHome, then taps and waits its way forward. WaitForTheSearch fills the shared game handle
 * that the later steps work on, so it comes before the turn, the tap and the battle. The boss and
 * coupon tests open their popups directly instead of playing up to them.
 */
#include <optional>

#include "api/boss.h"
#include "ar_hunt/battle/ar_view_marker.h"
#include "ar_hunt/boss_event/ui_boss_start_popup.h"
#include "ar_hunt/game/ar_view_game_manager.h"
#include "ar_hunt/monsters/ar_view_monster_base.h"
#include "ar_hunt/results/ui_ar_view_result_popup.h"
#include "ar_hunt/states/hunt_states.h"
#include "core/popup/ui_popup_manager.h"
#include "core/util/util.h"
#include "engine/base/format.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/world/camera.h"
#include "journeys/hunt_steps.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "map/popup/ui_map_popup.h"
#include "net/command/web_net_manager.h"
#include "platform/motion.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using STATE = ARViewGameManager::STATE;

// A hunt as the player sees it: the search by turning the phone, the battle's display, the result popup.
class HuntScreen : public AppTest {
 protected:
  // The OnTheMap helper is a temporary, so the map it finds is dropped; what counts is that it
  // returns only after the pins have settled.
  void OpenMap() { HuntSteps::OnTheMap(*app, phone).OpenFromHome(); }
  void WaitForTheSearch() { game = HuntSteps::WaitForTheSearch(*app); }
  void TurnAndTap() { HuntSteps::TurnAndTap(*app, game); }
  void Fight(float left) { HuntSteps::Fight(*app, game, left); }

  // Fight takes a null game, or one outside Battle, as a finished battle and returns without a
  // tap, so TurnAndTap has to bring the game into Battle first.
  Ref<ARViewGameManager> game;
};

TEST_F(HuntScreen, MileageChargedPastAThresholdFightsItsDailyMonsterWithoutABattery) {
  // One charge adds 10, so 25 becomes 35 and crosses the threshold of 30 in a single tap.
  server.SeedMember(R"({"mileage": 25, "batteries": 2})");
  StartAtHome();
  OpenMap();
  app->Tap("FixMonster_Btn");
  app->WaitFor("UIMileagePopUp");
  app->WaitForText("25 점");
  app->Shot("mileage");
  // Below 30, the second monster cannot be started yet.
  const auto secondStart = [&] { return Util::GetChildObject<Button>(app->Find("LV_2"), "Start_Btn"); };
  EXPECT_FALSE(secondStart()->Interactable());

  // Read before the charge, so the check below measures the cost of 10 whatever balance the member
  // starts with.
  const int64_t points = server.Member()["points"].AsInt64();
  app->Tap("Charge_Btn");
  app->WaitForText("35 점");
  EXPECT_EQ(server.Member()["mileage"].AsInt(), 35);
  EXPECT_EQ(server.Member()["points"].AsInt64(), points - 10);
  app->WaitForText("(1/100)");
  EXPECT_TRUE(secondStart()->Interactable());

  app->Tap(Util::GetChildObject(app->Find("LV_2"), "Start_Btn"));
  app->WaitForText("전투를 진행하시겠습니까?");
  app->Tap("예");
  WaitForTheSearch();
  // The threshold goes as the level's mileage, not the player's.
  EXPECT_EQ(server.LastRequest("AI798").entry["values"]["mileage_point"].AsString(), "30");
  TurnAndTap();
  HuntSteps::WaitOutTheCountdown(*app);
  // Each marker is tapped once its timer has fallen to 0.45 or lower.
  Fight(0.45f);
  app->WaitFor("SuccessExit_Btn", 20);
  app->Shot("daily-result");
  app->Tap("SuccessExit_Btn");
  // The scene's name alone is not enough: the next taps need the map popup to be open again as
  // well.
  app->WaitUntil([] { return Scenes::CurrentName() == "MainScene" && FindOpenPopup<UIMapPopUp>(); }, 20);

  EXPECT_EQ(server.Member()["batteries"].AsInt(), 2);
  // The array counts from zero, so index 1 belongs to the monster shown as LV_2.
  EXPECT_EQ(server.Member()["daily"]["monsters_challenged"][1].AsInt(), 1);
  app->WaitForIdle();
  app->Tap("FixMonster_Btn");
  app->WaitFor("UIMileagePopUp");
  EXPECT_TRUE(Util::GetChildObject(app->Find("LV_2"), "Complete_Img")->ActiveInHierarchy());
  app->Shot("mileage-complete");
}

TEST_F(HuntScreen, TheFirstHuntIsGuidedStepByStepAndReportedComplete) {
  server.SeedMember(R"({"tutorial_status": {"monster_hunting": 0}})");
  StartAtHome();
  const int batteries = server.Member()["batteries"].AsInt();
  // What a first hunter's tap on any monster pin does.
  PlayTutorialManager::Instance()->RequestTutorialMonster();
  WaitForTheSearch();
  EXPECT_FALSE(app->Sees("GameBack_Button"));
  // GuidedHunt does the search and the tap itself, so TurnAndTap is not called here. It counts how
  // often step 6 stopped the battle; 0 would mean a battle won without guidance.
  const int guided = HuntSteps::GuidedHunt(*app, game);
  EXPECT_GT(guided, 0);
  EXPECT_TRUE(game->IsMissionSuccess);
  app->WaitFor("SuccessExit_Btn", 20);
  app->Tap("SuccessExit_Btn");
  app->WaitUntil([] { return Scenes::CurrentName() == "MainScene"; }, 20);
  EXPECT_EQ(server.Member()["batteries"].AsInt(), batteries);
  EXPECT_EQ(server.Member()["tutorial_status"]["monster_hunting"].AsInt(), 1);
}

TEST_F(HuntScreen, ABoughtBossEntryWhoseStartFailsIsUsedByTheNextStart) {
  // Both free entries are gone today.
  server.SeedMember(R"({"daily": {"boss_entries": {"1": 2}}})");
  StartAtHome();
  std::optional<API::GetBossEventListResponse> events;
  auto& list = GetApi<API::GetBossEventList>();
  // The handler is in place before Request, and the filled optional is the sign that the reply has
  // come.
  list.CompleteMsg = {this, [&](const API::GetBossEventListResponse& reply) { events = reply; }};
  list.Request();
  app->WaitUntil([&] { return events.has_value(); });
  // Both references point into events, and the rank handler captures them by reference, so events
  // must stay unchanged until that handler has run.
  const auto& event = events->event_data.at(0);
  const auto& spot = event.boss_data.at(0);
  auto& ranks = GetApi<API::GetBossEventRankList>();
  ranks.RequestData().boss_evt_no = event.boss_evt_no;
  ranks.CompleteMsg = {this, [&](const API::GetBossEventRankListResponse& reply) {
                         // The player's position is set to the boss's own coordinates, so distance
                         // cannot hold back the start.
                         ShowPopup<UIBossStartPopUp>({.EventData = event,
                                                      .BossData = spot,
                                                      .RankDataArray = reply.ranking_data,
                                                      .MyRankData = reply.my_ranking_data,
                                                      .UserLat = *ParseDouble(spot.boss_monster_lat),
                                                      .UserLng = *ParseDouble(spot.boss_monster_lng)});
                       }};
  ranks.Request();
  app->WaitFor("UIBossStartPopUp");
  app->WaitForIdle();
  app->Wait(0.5);
  app->Shot("boss-start");
  const Ref<SceneObject> start = FindOpenPopup<UIBossStartPopUp>()->Child("Start_Btn");

  // Only the first AI813 is refused; the second press sends it again and reaches the boss scene.
  server.Refuse("AI813", "error", "잠시 후 다시 시도해 주세요.");
  app->Tap(start);
  app->WaitForText("보스 도전권");
  app->Tap("예");
  app->WaitFor("Pay_Btn");
  app->Wait(0.5);
  app->Tap("Pay_Btn");
  app->WaitForText("잠시 후 다시 시도해 주세요.");
  // The store's own notice of the purchase is there too.
  while (app->Sees("UINoticePopUp")) {
    // Notices can follow one another, so each pass closes one and pauses before looking again.
    app->Tap("확인");
    app->Wait(0.5);
  }
  // The purchase outlives the refused start: one ticket is held for boss event 1 until the second
  // start spends it.
  EXPECT_EQ(server.Member()["boss_tickets"]["1"].AsInt(), 1);

  // The second press starts with the entry already bought.
  app->WaitForIdle();
  app->Tap(start);
  app->WaitUntil([] { return Scenes::CurrentName() == "ArViewBossScene"; }, 20);
  EXPECT_EQ(server.Count("AI813"), 2);
  EXPECT_EQ(server.Member()["boss_tickets"]["1"].AsInt(), 0);
}

TEST_F(HuntScreen, ACouponWinWhosePictureNeverComesStillShowsTheWinAndItsWayOut) {
  StartAtHome();
  CurrentHunt().CurMonsterType = HuntHandOff::MONSTER_TYPE::Noraml | HuntHandOff::MONSTER_TYPE::Fix;
  // Counted before the popup opens, so that only a request made after this point ends the wait
  // below.
  const int lists = server.Count("AI207");
  API::CouponInfoData coupon;
  coupon.cp_image = server.Url() + "/pictures/none/missing.png";
  ShowPopup<UIARViewResultPopUp>({.Success = true, .CouponData = coupon, .IsCoupon = 1});
  app->WaitFor("SuccessExit_Btn", 15);
  EXPECT_TRUE(app->Find("Win_Panel")->ActiveInHierarchy());
  app->WaitUntil([&] { return server.Count("AI207") > lists; });
  // The back key does nothing on the result.
  app->Back();
  // Gives a back key that did take effect time to close the popup before the check.
  app->Wait(0.5);
  EXPECT_TRUE(app->Sees("SuccessExit_Btn"));
}

}  // namespace
}  // namespace Trovi
