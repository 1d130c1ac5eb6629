/*
 * Checks battery charging, the midnight reset and missions by moving the app's clock and the
 * server's together, then comparing what both hold. State is often changed directly on the server,
 * and the app is then made to ask again, by a battery status request or by opening the mission
 * list, before its values are read.
 */
#include <gmock/gmock.h>

#include "core/player/player_info.h"
#include "engine/base/format.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "main/badges/red_dot_manager.h"
#include "main/battery/battery_manager.h"
#include "main/missions/ui_mission_cell.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

constexpr int64_t kTenToMidnightInSeoul = 1798555800;  // 2026-12-29 23:50 KST
constexpr int kChargingTime = 240;  // short, so that a stay in the background can span batteries and not end the run

// Replies take none of the app's time, so that its clocks read to the second what the server's say.
class Daily : public testing::Test, public AppRig, public Tracked {
 protected:
  Daily() : AppRig(Driver::Options{.awaitsIo = true}) {}

  // Lets the same time pass for the app and for the server.
  void Pass(int seconds) {
    // The server moves first, so whatever the app asks during the skip is answered at the later
    // time.
    server.AdvanceClock(seconds);
    app->Skip(seconds);
  }
  void PassInTheBackground(int seconds) {
    server.AdvanceClock(seconds);
    app->Pause(seconds);
  }

  uint32_t Batteries() const { return BatteryManager::Instance()->Data().battery_quantity; }
  // Makes the app fetch the server's count, then reads it from the manager's data. Also called for
  // that refresh alone, with the result dropped, after the member is seeded.
  uint32_t ServersBatteries() {
    BatteryManager::Instance()->ReqeustGetBatteryStatus();
    app->WaitForIdle();
    return Batteries();
  }
  bool BatteryBadgeLit() const { return RedDotManager::Instance()->IsActive(ReddotType::AroundEvent); }

  // The shown row of the mission with that title.
  Ref<UIMissionCell> Mission(const std::string& title) {
    // Searches only the rows now visible, so a mission scrolled out of view throws too. The
    // exception names the title, where a null row would fail later in the callers, which use the
    // result unchecked.
    for (const auto& cell : app->Find("Mission_List")->GetComponent<RecyclingList>()->VisibleCells<UIMissionCell>()) {
      if (cell->Child<Text>("Title_Text")->Value() == title) return cell;
    }
    throw std::runtime_error("No mission row shows " + title);
  }
  // The button's text tells the mission's stage, and the tests compare it with UIMissionCell's
  // constants.
  std::string ButtonOf(const std::string& title) { return Mission(title)->Child("Action_Btn")->Get("text").AsString(); }
  void OpenMissionList() {
    app->Tap("Mission_Btn");
    app->WaitFor("Mission_List");
    app->WaitForIdle();
  }
  void CloseMissionList() {
    app->Tap("UIMissionPopUp/Back_Btn");
    app->WaitUntilGone("UIMissionPopUp");
  }
};

TEST_F(Daily, BatteriesRechargeOnTheClockAndAcrossAPauseAndAreBoughtUpToTheDaysLimit) {
  // Doubled braces are literal ones to Format; only {0} is filled in. Rule, clock and member are
  // all set before the app starts, so it begins with no batteries and a charge just under way.
  server.PatchState(Format(R"({{"content": {{"rules": {{"battery_charging_time": {0}}}}}}})", kChargingTime));
  server.SetClock(server.Now(), true);
  server.SeedMember(Format(R"({{"batteries": 0, "charging_since": {0}}})", server.Now()));
  StartAtHome();
  EXPECT_EQ(Batteries(), 0u);
  EXPECT_EQ(BatteryManager::Instance()->ToString(), "X 0(04:00)");
  EXPECT_FALSE(BatteryBadgeLit());

  // 238 seconds is two short of a charge; three more make 241, one past it.
  Pass(kChargingTime - 2);
  EXPECT_EQ(Batteries(), 0u);
  Pass(3);
  EXPECT_EQ(Batteries(), 1u);
  EXPECT_TRUE(BatteryBadgeLit());

  // 500 seconds away bring the total to 741: three charges end at 720, and the fourth would need
  // 960.
  PassInTheBackground(2 * kChargingTime + 20);
  EXPECT_EQ(Batteries(), 3u);
  EXPECT_EQ(ServersBatteries(), 3u);

  OpenMissionList();
  EXPECT_EQ(app->TextOf("Battery_Text"), "X3");
  // With two purchases already counted, the one below becomes the day's third, and its ten
  // batteries raise 3 to 13.
  server.SeedMember(R"({"daily": {"battery_purchases": 2}})");
  ServersBatteries();
  app->Tap("Battery_Btn");
  app->WaitForText("배터리 10개를 구매하시겠습니까?\n (2500원)");
  app->Wait(0.5);
  app->Shot("battery-offer");
  app->Tap("예");
  app->Tap("Pay_Btn");
  Confirm("구매가 완료되었습니다.");
  EXPECT_EQ(app->TextOf("Battery_Text"), "X13");
  EXPECT_EQ(server.Member()["batteries"].AsInt(), 13);
  EXPECT_EQ(BatteryManager::Instance()->Data().today_battery_buy_count, 3);
  // At 20 purchases the same button brings the limit message instead of an offer.
  server.SeedMember(R"({"daily": {"battery_purchases": 20}})");
  ServersBatteries();
  app->Tap("Battery_Btn");
  Confirm("배터리 구매 한도(20개)를 초과하였습니다.");
}

TEST_F(Daily, TheDailyResetFiresOnceAtTheServersMoment) {
  server.SetClock(kTenToMidnightInSeoul, true);
  StartAtHome();
  const auto player = PlayerInfo::GetInstnace();
  // Neither value equals what the reset leaves, 0 and 10, so the reset can be seen. The listener
  // is added after both setters, which keeps their changes out of the count.
  player->SetCurMileage(40);
  player->SetDailyBaketBallParticipationCount(1);
  int changes = 0;
  player->ChangeValueCallBack.Add(this, [&] { ++changes; });

  // From 23:50:00 this reaches 23:59:58, and three more seconds cross midnight to 00:00:01.
  Pass(598);
  EXPECT_EQ(player->CurMileage(), 40);
  Pass(3);
  EXPECT_EQ(player->CurMileage(), 0);
  EXPECT_EQ(player->DailyBaketBallParticipationCount(), 10);
  EXPECT_EQ(changes, 2);

  player->SetCurMileage(25);
  // From 00:00:01 this reaches 23:59:51 the same day; the last ten seconds cross the next
  // midnight, so the reset must work a second time.
  Pass(86400 - 10);
  EXPECT_EQ(player->CurMileage(), 25);
  Pass(10);
  EXPECT_EQ(player->CurMileage(), 0);
}

TEST_F(Daily, AMissionIsJoinedFinishedAndRewardedAndTheBalanceFollows) {
  StartAtHome();
  // The home counter gives one digit a line, so this is 12500.
  EXPECT_TRUE(app->TextOf("TpCount_Group").ends_with("1\n2\n5\n0\n0"));
  OpenMissionList();
  app->Shot("missions");
  EXPECT_EQ(app->TextOf("LP_Text"), "12,500");
  EXPECT_EQ(ButtonOf("오늘의 사냥꾼"), UIMissionCell::PARTICIPATE);
  app->Tap(Mission("오늘의 사냥꾼")->Child("Action_Btn"));
  app->WaitForIdle();
  EXPECT_EQ(ButtonOf("오늘의 사냥꾼"), UIMissionCell::PROCEEDING);
  EXPECT_EQ(server.LastRequest("AI316").Value("mission_id"), "1");
  CloseMissionList();
  EXPECT_FALSE(RedDotManager::Instance()->IsActive(ReddotType::Mission));

  // Records three hunts on the server without playing them; the reopened list then shows 3 / 3.
  server.Control("POST", "activity", Json::Object().Set("activity", "monster_hunting").Set("count", 3));
  OpenMissionList();
  EXPECT_EQ(ButtonOf("오늘의 사냥꾼"), UIMissionCell::GET_REWARDED);
  EXPECT_EQ(Mission("오늘의 사냥꾼")->Child<Text>("Progress_Text")->Value(), "3 / 3");
  CloseMissionList();
  // The badge is lit while a reward waits to be claimed, and dark both after joining and after
  // claiming.
  EXPECT_TRUE(RedDotManager::Instance()->IsActive(ReddotType::Mission));

  OpenMissionList();
  app->Tap(Mission("오늘의 사냥꾼")->Child("Action_Btn"));
  Confirm("미션완료!\n 보상을 획득하였습니다.");
  EXPECT_EQ(ButtonOf("오늘의 사냥꾼"), UIMissionCell::COMPELETE);
  EXPECT_EQ(app->TextOf("LP_Text"), "12,600");
  EXPECT_EQ(server.Member()["points"].AsInt(), 12600);
  app->Shot("mission-rewarded");
  CloseMissionList();
  EXPECT_FALSE(RedDotManager::Instance()->IsActive(ReddotType::Mission));
  // Waited for, not checked at once, as the home counter may still be catching up with the 100
  // points added.
  app->WaitUntil([&] { return app->TextOf("TpCount_Group").ends_with("1\n2\n6\n0\n0"); });
}

}  // namespace
}  // namespace Trovi
