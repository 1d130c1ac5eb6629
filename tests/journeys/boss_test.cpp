#include <algorithm>

#include "ar_hunt/boss_event/ui_boss_event_info_popup.h"
#include "ar_hunt/boss_event/ui_boss_event_list_popup.h"
#include "ar_hunt/boss_event/ui_boss_event_rank_popup.h"
#include "ar_hunt/boss_event/ui_boss_start_popup.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "journeys/hunt_steps.h"
#include "map/pins/map_boss_pin.h"
#include "net/command/api_data_base.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using enum MapPinBase::PIN_TYPE;

// The boss road as a player walks it: from the map's boss list to an event, to its spot, through a bought entry and the
// fight, to the ranking.
class Boss : public AppTest {
 protected:
  void OpenBossList() {
    app->Tap("Boss_Btn");
    app->WaitFor("UIBossEventListPopUp");
    app->WaitForIdle();
    app->Wait(0.5);
  }
  Ref<UIBossEventListCell> ListCell(size_t index) const {
    const auto cells = app->Find("Event_List")->Require<RecyclingList>()->VisibleCells<UIBossEventListCell>();
    return index < cells.size() ? cells[index] : nullptr;
  }
  Ref<MapPinBase> BossPin(uint64_t event, uint64_t spot) const {
    for (const auto& pin : onMap.Pins(BOSS_TYPE)) {
      const auto boss = pin.As<MapBossPin>();
      if (boss->EventData().boss_evt_no == event && boss->BossData().spot_idx == spot) return pin;
    }
    return nullptr;
  }
  // From the open boss list to the first event's first spot, and from its pin to the start popup.
  void OpenTheFirstSpotsStart() {
    app->Tap(ListCell(0)->Object());
    app->WaitFor("UIBossEventInfoPopUp");
    app->WaitForText("화덕공방 시청점");
    app->Wait(0.5);
    app->Shot("boss-info");
    const auto spots = app->Find("Spot_List")->Require<RecyclingList>()->VisibleCells<UIBossEventInfoCell>();
    ASSERT_EQ(spots.size(), 2u);
    app->Tap(Util::GetChildObject(spots[0]->Object(), "Place_Btn"));
    app->WaitUntilGone("UIBossEventInfoPopUp");
    EXPECT_FALSE(app->Sees("UIBossEventListPopUp"));
    onMap.SettlePins();
    app->Shot("boss-spot");
    const Ref<MapPinBase> pin = BossPin(1, 1);
    ASSERT_TRUE(pin);
    const auto point = UncoveredPointOf(*pin);
    ASSERT_TRUE(point) << "the boss pin is covered";
    app->TapAt(*point);
    app->WaitFor("UIBossStartPopUp");
  }
  static Json PartNamed(const SeenRequest& request, const std::string& name) {
    for (const Json& part : request.entry["parts"].Items()) {
      if (part["name"].AsString() == name) return part;
    }
    return {};
  }

  HuntSteps::OnTheMap onMap{*app, phone};
};

TEST_F(Boss, AnEntryBoughtAtTheSpotFightsThreePhasesAndTheScoreIsRanked) {
  // A boss event runs, and today's two free entries are used up.
  server.PatchState(R"({"content": {"rules": {"boss_monster_event_status": 1}}})");
  server.SeedMember(R"({"daily": {"boss_entries": {"1": 2}}})");
  StartAtHome();
  onMap.OpenFromHome();

  OpenBossList();
  app->Shot("boss-list");
  EXPECT_TRUE(app->SeesText("참여 이력이 없습니다."));
  // The spot's pin opens the start, with the top three and the entries that may be bought.
  ASSERT_NO_FATAL_FAILURE(OpenTheFirstSpotsStart());
  app->WaitForText("구매 가능 횟수3/3");
  EXPECT_TRUE(app->SeesText("호랑이"));
  app->Wait(0.5);
  app->Shot("boss-start");
  app->Tap("Start_Btn");
  app->WaitForText("보스 도전권");
  app->Tap("예");
  app->WaitFor("Pay_Btn");
  EXPECT_TRUE(app->SeesText("₩1,200"));  // the product table's price
  app->Wait(0.5);
  app->Shot("boss-store");
  EXPECT_EQ(server.Count("AI813"), 0);  // nothing starts before the purchase is made
  app->Tap("Pay_Btn");

  const Ref<ARViewGameManager> game = HuntSteps::WaitForTheSearch(*app);
  EXPECT_EQ(Scenes::CurrentName(), "ArViewBossScene");
  EXPECT_EQ(server.Member()["daily"]["boss_purchases"]["1"].AsInt(), 1);
  EXPECT_EQ(server.Member()["boss_tickets"]["1"].AsInt(), 0);
  HuntSteps::TurnAndTap(*app, game);
  app->Wait(8);
  app->Shot("boss-battle");
  // Every marker in its perfect window, but the nodes of the second counter attack are left to run out.
  HuntSteps::BossFight fight(0.3f, 2);
  fight.Fight(*app, game);
  EXPECT_EQ(fight.phases, (std::set<int>{1, 2, 3}));
  EXPECT_GE(fight.counterAttacks, 2);
  EXPECT_GE(fight.won, 1);
  EXPECT_LT(fight.won, fight.counterAttacks);

  // The result goes out with the screenshot of the battle's start, as a picture part.
  app->WaitFor("Confirm_Btn", 30);
  app->Wait(1);
  app->Shot("boss-result");
  const SeenRequest sent = server.LastRequest("AI814");
  const Json picture = PartNamed(sent, "picture");
  EXPECT_EQ(picture["file_name"].AsString(), "BossScreenShot.png");
  EXPECT_EQ(picture["content_type"].AsString(), "image/png");
  EXPECT_GT(picture["size"].AsInt(), 100);
  const int score = sent.entry["deciphered"]["result"]["game_total_score"].AsInt();
  EXPECT_TRUE(app->SeesText(Format("{0:#,###}", score)));
  const Json best = server.State("/boss_scores/1/walker@trovi.example");
  EXPECT_EQ(best["score"].AsInt(), score);
  // The sandbox keeps the member's best with the very picture that was sent.
  EXPECT_EQ(best["picture"].AsString(), "/uploads/" + picture["sha256"].AsString() + ".png");
  // The score sheet leads home, and the map is opened again from there.
  app->Tap("Confirm_Btn");
  app->WaitUntil([] { return Scenes::CurrentName() == "MainScene"; }, 20);
  app->WaitFor("Home_Page");
  onMap.OpenFromHome();

  // The rivals scored 14200, 9800, 6100, 4300 and 2750.
  const int rank = 1 + (score < 14200) + (score < 9800) + (score < 6100) + (score < 4300) + (score < 2750);
  OpenBossList();
  EXPECT_TRUE(app->SeesText(Format("나의랭킹 : {0}위", rank)));
  EXPECT_TRUE(app->SeesText(Format("{0:#,###}", score)));
  app->Shot("boss-list-ranked");
  app->Tap(Util::GetChildObject(ListCell(0)->Object(), "Rank_Btn"));
  app->WaitFor("UIBossEventRankPopUp");
  app->WaitForText("화덕공방 이벤트 랭킹");
  app->Wait(0.5);
  app->Shot("boss-rank");
  EXPECT_EQ(app->Find("Rank_List")->Require<RecyclingList>()->Count(), 6);
  const auto myScore = Util::GetChildObject<Text>(app->Find("MyRankCell"), "Score_Text");
  EXPECT_EQ(myScore->Value(), Format("{0:#,###}", score));
  // The others' login addresses are cut short; the player's own stays whole.
  EXPECT_EQ(Util::GetChildObject<Text>(app->Find("MyRankCell"), "Id_Text")->Value(), "walker@trovi.example");
  EXPECT_TRUE(app->SeesText("tig***@trovi.example"));
}

// The server spends a free entry and its answer is refused on the way: the start goes once and the player is told to
// look. Started again, the server opens the game it took the entry for, and the second free entry is still there.
TEST_F(Boss, AStartTheServerTookWhoseAnswerIsRefusedCostsOneEntryAndStartingAgainOpensThatGame) {
  server.PatchState(R"({"content": {"rules": {"boss_monster_event_status": 1}}})");
  StartAtHome();
  onMap.OpenFromHome();
  OpenBossList();
  ASSERT_NO_FATAL_FAILURE(OpenTheFirstSpotsStart());
  server.Fault("AI813", "status", 1, Json::Object({{"status", 503}, {"perform", true}}));
  app->Tap("Start_Btn");
  app->WaitForText(ApiDataBase::START_UNSURE);
  app->WaitForIdle();
  app->Shot("boss-start-unsure");
  EXPECT_EQ(server.Count("AI813"), 1);
  EXPECT_EQ(server.Member()["daily"]["boss_entries"]["1"].AsInt(), 1);
  EXPECT_NE(Scenes::CurrentName(), "ArViewBossScene");

  app->Tap("확인");
  app->WaitUntilGone("UINoticePopUp");
  app->Tap("Start_Btn");
  HuntSteps::WaitForTheSearch(*app);
  EXPECT_EQ(Scenes::CurrentName(), "ArViewBossScene");
  EXPECT_EQ(server.Count("AI813"), 2);
  EXPECT_EQ(server.Member()["daily"]["boss_entries"]["1"].AsInt(), 1);
}

// A member's first boss is guided: the first step is read before the search, and one second into the countdown the
// second points at where the rings come out, with the game standing still until it is read.
TEST_F(Boss, TheFirstBossShowsWhereItsRingsComeOutASecondIntoTheCountdown) {
  server.PatchState(R"({"content": {"rules": {"boss_monster_event_status": 1}}})");
  server.SeedMember(R"({"tutorial_status": {"monster_boss": 0}})");
  StartAtHome();
  onMap.OpenFromHome();
  OpenBossList();
  ASSERT_NO_FATAL_FAILURE(OpenTheFirstSpotsStart());
  app->Tap("Start_Btn");
  const Ref<ARViewGameManager> game = HuntSteps::WaitForTheSearch(*app);
  ASSERT_TRUE(CurrentHunt().Has(HuntHandOff::MONSTER_TYPE::Tutorial));

  const Ref<PlayTutorialManager> tutorial = PlayTutorialManager::Instance();
  const auto shown = [&](int step) { return tutorial->Step(step) && tutorial->Step(step)->ActiveInHierarchy(); };
  app->WaitUntil([&] { return shown(1); });
  app->Tap("알겠어요");
  HuntSteps::TurnAndTap(*app, game);
  app->Wait(0.8);
  EXPECT_FALSE(shown(2));
  app->Wait(0.4);
  ASSERT_TRUE(shown(2));
  EXPECT_EQ(Time::Scale(), 0);
  app->Wait(0.5);
  app->Shot("boss-tutorial-step-2");
  app->Tap(Util::GetChildObject(tutorial->Step(2), "Next_Btn"));
  EXPECT_FALSE(shown(2));
  EXPECT_EQ(Time::Scale(), 1);

  // The countdown goes on to the battle, and the rings come until the first counter attack is explained.
  const auto* battle = dynamic_cast<const BossBattleState*>(game->CurrentState());
  ASSERT_TRUE(battle);
  app->WaitUntil([&] { return battle->CurSubState() == BattleState::SUB_STATE::Battle; }, 10);
  app->WaitUntil([&] { return shown(3); }, 30);
  EXPECT_EQ(Time::Scale(), 0);
  app->Tap("막아 내기");
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace Trovi
