#include <gmock/gmock.h>

#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "main/battery/battery_manager.h"
#include "main/battery/ui_battery_using_notice_popup.h"
#include "net/tables/data_table_manager.h"
#include "records/tables/shop_tables.h"
#include "shop/purchase/iap_manager.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

class BatteryTest : public AppTest {
 protected:
  void SetUp() override { SignIn(); }

  // The server's status, as its reply would give it.
  void Status(int held, int chargingTime, int untilFull, int boughtToday = 0, const char* free = "false") {
    server.Reply("AI211", Format(R"({{"result": "ok", "result_text": "", "battery_quantity": {0}, "charging_time": {1},
                                     "event_flag": "{2}", "total_charge_time": {3}, "today_battery_buy_count": {4}}})",
                                 held, chargingTime, free, untilFull, boughtToday));
    batteries->ReqeustGetBatteryStatus();
    app->WaitForIdle();
  }

  uint32_t Held() { return batteries->Data().battery_quantity; }

  Ref<BatteryManager> batteries = BatteryManager::Instance();
};

TEST_F(BatteryTest, TheNextBatteryComesWhenTheCycleThatTheServerBeganEnds) {
  Status(7, 1800, 4000);  // 1400 s of this battery have passed
  app->Skip(398);
  EXPECT_EQ(Held(), 7u);
  app->Skip(3);
  EXPECT_EQ(Held(), 8u);
}

TEST_F(BatteryTest, ANonsensicalRemainderNeitherGrantsABatteryNorStopsTheClock) {
  Status(3, 1800, 20000);  // more than the 7 × 1800 s that are missing
  app->Skip(2);
  EXPECT_EQ(Held(), 3u);
  app->Skip(1800);
  EXPECT_EQ(Held(), 4u);
}

TEST_F(BatteryTest, NothingChargesAtTheCapAboveItOrWithoutAChargingTime) {
  for (const auto& [held, chargingTime] : {std::pair{10, 1800}, {12, 1800}, {4, 0}}) {
    Status(held, chargingTime, 500);
    app->Skip(4000);
    EXPECT_EQ(Held(), static_cast<uint32_t>(held)) << held << " held, " << chargingTime << " s";
  }
}

TEST_F(BatteryTest, RechargingStopsAtTen) {
  Status(9, 60, 30);
  app->Skip(3600);
  EXPECT_EQ(Held(), 10u);
}

TEST_F(BatteryTest, ADamagedStatusIsToldAndKeepsTheClockGoing) {
  Status(7, 1800, 4000);
  server.Reply("AI211", R"({"result": "ok", "result_text": "", "battery_quantity": "many"})");
  batteries->ReqeustGetBatteryStatus();
  app->WaitForIdle();
  EXPECT_TRUE(app->Sees("UINoticePopUp"));
  EXPECT_EQ(Held(), 7u);
  app->Skip(401);
  EXPECT_EQ(Held(), 8u);
}

TEST_F(BatteryTest, TheCountReadsAsThePlayerSeesIt) {
  Status(0, 5400, 54000);
  EXPECT_EQ(batteries->ToString(), "X 0(90:00)");
  Status(0, 1800, 17999);
  EXPECT_EQ(batteries->ToString(), "X 0(29:59)");
  Status(6, 1800, 7000);
  EXPECT_EQ(batteries->ToString(), "X 6");
  EXPECT_EQ(batteries->BatteryChargeTimeString(), "30분");
  Status(0, 3690, 0, 0, "true");
  EXPECT_EQ(batteries->ToString(), "무제한");
  EXPECT_EQ(batteries->BatteryChargeTimeString(), "1시간1분30초");
  Status(4, 90061, 500);  // a day is not counted: the hours are those within it
  EXPECT_EQ(batteries->BatteryChargeTimeString(), "1시간1분1초");
}

TEST_F(BatteryTest, FreePlayCostsNothing) {
  Status(0, 1800, 18000, 0, "true");
  EXPECT_TRUE(batteries->IsBattery(USING_BATTERY_TYPE::BasketBall));
  EXPECT_TRUE(batteries->UseBattery(USING_BATTERY_TYPE::BasketBall));
  EXPECT_EQ(Held(), 0u);
}

TEST_F(BatteryTest, EachGameCostsItsOwnAndAShortCountSpendsNothing) {
  Status(4, 1800, 10800);
  EXPECT_FALSE(batteries->IsBattery(USING_BATTERY_TYPE::MonsterHunting, 5));
  EXPECT_TRUE(batteries->UseBattery(USING_BATTERY_TYPE::FindingToken));
  EXPECT_EQ(Held(), 1u);
  EXPECT_FALSE(batteries->UseBattery(USING_BATTERY_TYPE::BasketBall));
  EXPECT_TRUE(batteries->UseBattery(USING_BATTERY_TYPE::MonsterHunting));
  EXPECT_EQ(Held(), 0u);
}

// A full count starts its first cycle from the -1 that the status left: one second more.
TEST_F(BatteryTest, SpendingFromAFullCountStartsTheClock) {
  Status(10, 1800, 0);
  ASSERT_TRUE(batteries->UseBattery(USING_BATTERY_TYPE::FindingToken));
  app->Skip(1800);
  EXPECT_EQ(Held(), 7u);
  app->Skip(2);
  EXPECT_EQ(Held(), 8u);
}

TEST_F(BatteryTest, TimeInTheBackgroundCounts) {
  struct Case {
    double away;
    uint32_t held;
    double untilNext;  // of the battery then charging
  };
  for (const Case& expected : {Case{1000, 5, 700}, Case{3700, 7, 1600}, Case{20000, 10, 0}}) {
    Status(5, 1800, 8900);  // 100 s of this battery have passed
    app->Pause(expected.away);
    EXPECT_EQ(Held(), expected.held) << expected.away << " s away";
    if (expected.untilNext == 0) continue;
    app->Skip(expected.untilNext - 2);
    EXPECT_EQ(Held(), expected.held) << expected.away << " s away";
    app->Skip(4);
    EXPECT_EQ(Held(), expected.held + 1) << expected.away << " s away";
  }
}

// Set at ten or above, a later spend's first battery takes the cycle itself, not the second more that a full status
// leaves; set below ten, the cycle under way goes on. Both tell the listeners.
TEST_F(BatteryTest, ACountFromTheServerKeepsTheCycleBelowTenAndClearsItAtTen) {
  std::vector<uint32_t> heard;
  batteries->UpdateBatteryCountMsg.Add(this, [&](uint32_t count) { heard.push_back(count); });
  Status(10, 1800, 0);
  batteries->SetBatteryCount(12);
  ASSERT_TRUE(batteries->UseBattery(USING_BATTERY_TYPE::FindingToken));
  app->Skip(1799.5);
  EXPECT_EQ(Held(), 9u);
  app->Skip(1);
  EXPECT_EQ(Held(), 10u);

  Status(5, 1800, 8900);  // 100 s of this battery have passed
  batteries->SetBatteryCount(3);
  app->Skip(1698);
  EXPECT_EQ(Held(), 3u);
  app->Skip(3);
  EXPECT_EQ(Held(), 4u);
  EXPECT_THAT(heard, testing::ElementsAre(12u, 10u, 3u, 4u));
}

// The offer's product is bought from the store, and the count is the one the server grants.
TEST_F(BatteryTest, YesBuysTheOffersProductAndTheGrantSetsTheCount) {
  std::vector<std::string> codes;
  for (const ProductsDataTable& product : Rows<ProductsDataTable>()) codes.push_back(product.code);
  IAPManager::Instance()->InitializePurchasing(codes);
  Status(5, 1800, 9000, 2);  // the third offer of the day: ten batteries
  const uint64_t before = server.Member()["batteries"].AsUInt64();
  batteries->BuyBattery();
  app->WaitForText("배터리 10개를 구매하시겠습니까?\n (2500원)");
  app->Tap("예");
  app->Tap("Pay_Btn");
  app->WaitUntil([&] { return server.Count("AI755") > 0 && Held() == before + 10; }, 10);
  EXPECT_EQ(server.LastRequest("AI755").Value("productCode"), "battery_large");
  EXPECT_EQ(batteries->Data().today_battery_buy_count, server.Member()["daily"]["battery_purchases"].AsInt());
}

TEST_F(BatteryTest, TheClockRunsOnWhileAPurchaseIsAskedAboutAndCancelled) {
  Status(5, 600, 3000);
  batteries->BuyBattery();
  app->WaitForText("배터리 5개를 구매하시겠습니까?");
  app->Skip(300);
  app->Tap("아니오");
  app->Skip(301);
  EXPECT_EQ(Held(), 6u);
}

TEST_F(BatteryTest, ThePurchaseOfferFollowsTheDaysCountUpToItsLimit) {
  Status(5, 1800, 9000, 2);
  batteries->BuyBattery();
  app->WaitForText("배터리 10개를 구매하시겠습니까?\n (2500원)");
  app->Tap("아니오");
  Status(5, 1800, 9000, 3);  // the table has no fourth offer
  batteries->BuyBattery();
  app->Step(5);
  EXPECT_FALSE(app->Sees("UINoticePopUp"));
  Status(5, 1800, 9000, 20);
  batteries->BuyBattery();
  app->WaitForText("배터리 구매 한도(20개)를 초과하였습니다.");
}

TEST_F(BatteryTest, TheUseNoticeNamesTheCostAndAsksOnce) {
  Status(10, 1800, 0);
  int answers = 0;
  ShowPopup<UIBatteryUsingNoticePopUp>(
      {.GameType = USING_BATTERY_TYPE::MonsterHunting, .CallBack = {this, [&] { ++answers; }}, .LP = 0});
  app->WaitForText("배터리 1개가 소모 됩니다.");
  EXPECT_TRUE(app->SeesText("(0LP)"));
  EXPECT_EQ(app->TextOf("Title_Text"), "몬스터 헌팅");
  app->Tap("Yes_Button");
  app->Tap("Yes_Button");
  app->Tap("No_Button");
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(app->Sees("UIBatteryUsingNoticePopUp"));
}

TEST_F(BatteryTest, TheUseNoticeNamesEachGamesTitleCostAndGuide) {
  struct Case {
    USING_BATTERY_TYPE game;
    int cost;
    int lp;
    const char* title;
    const char* notice;  // as shown, where the line break "\r\n" shows as " \n"
    const char* guide;
  };
  for (const Case& c : {Case{USING_BATTERY_TYPE::FindingToken, -1, -1, "토큰찾기",
                             "배터리 3개가 소모 됩니다.\n 진행하시겠습니까?", "/pages/token-finding-guide"},
                        Case{USING_BATTERY_TYPE::BasketBall, 2, 150, "농구게임",
                             "배터리 2개가 소모 됩니다.\n 진행하시겠습니까? \n(150LP)", "/pages/basketball-guide"},
                        Case{USING_BATTERY_TYPE::BasketBall, -2, -1, "농구게임",
                             "배터리 3개가 소모 됩니다.\n 진행하시겠습니까?", "/pages/basketball-guide"},
                        Case{USING_BATTERY_TYPE::None, -1, -1, "확정 출현 몬스터",
                             "도토리몬 [100~300LP]몬스터를\n헌팅하시겠습니까?\n[하루에 1번 도전할 수 있습니다.]",
                             "/pages/monster-hunting-guide"}}) {
    ShowPopup<UIBatteryUsingNoticePopUp>({.GameType = c.game,
                                          .FixMonsterLP = "100~300LP",
                                          .FixMonsterName = "도토리몬",
                                          .BetteryCnt = c.cost,
                                          .LP = c.lp});
    app->WaitForIdle();
    EXPECT_EQ(app->TextOf("Title_Text"), c.title);
    EXPECT_EQ(app->TextOf("Notice_Text"), c.notice);
    phone.browser->opened.clear();
    app->Tap("URL_Button");
    EXPECT_THAT(phone.browser->opened, testing::ElementsAre(testing::EndsWith(c.guide))) << c.title;
    app->Tap("No_Button");
    app->WaitForIdle();
    EXPECT_FALSE(app->Sees("UIBatteryUsingNoticePopUp")) << c.title;
  }
}

// Shown again while it is open, the notice is the same popup with the new game's texts, and its guide opens once a tap.
TEST_F(BatteryTest, AUseNoticeShownAgainOpensItsGuideOnce) {
  ShowPopup<UIBatteryUsingNoticePopUp>({.GameType = USING_BATTERY_TYPE::BasketBall});
  ShowPopup<UIBatteryUsingNoticePopUp>({.GameType = USING_BATTERY_TYPE::FindingToken});
  app->WaitForIdle();
  phone.browser->opened.clear();
  app->Tap("URL_Button");
  EXPECT_THAT(phone.browser->opened, testing::ElementsAre(testing::EndsWith("/pages/token-finding-guide")));
}

// Before the first hunt is over the notice is a tutorial step: it points at yes, says why, and offers no way out.
TEST_F(BatteryTest, DuringTheHuntingTutorialTheUseNoticeOnlyLeadsOn) {
  PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.monster_hunting = 0;
  const auto popup = ShowPopup<UIBatteryUsingNoticePopUp>(
      {.GameType = USING_BATTERY_TYPE::MonsterHunting, .TutorialText = "눌러 보세요"});
  app->WaitForIdle();
  EXPECT_FALSE(app->Sees("No_Button"));
  EXPECT_FALSE(app->Sees("URL_Button"));
  EXPECT_EQ(app->TextOf("Tutorial_Text"), "눌러 보세요");
  EXPECT_EQ(popup->Object()->Find("TutorialArrowPos")->ChildCount(), 1);
  EXPECT_TRUE(app->Sees("Yes_Button"));
}

// The count is a blank zero until a status has been read, so a spoiled first reply is asked for again, a few times,
// rather than leaving every game start to offer batteries the player has.
TEST(BatteryFirstStatus, ASpoiledFirstReplyIsAskedAgainAndTheRetriesEnd) {
  // The first request and three more.
  for (const auto& [spoiled, held] : {std::pair{1, 10u}, {3, 10u}, {4, 0u}}) {
    AppRig rig;
    rig.server.Reply("AI211", "<html><body>점검 중</body></html>", spoiled);
    rig.SignIn();
    BatteryManager::Instance()->ReqeustGetBatteryStatus();  // as a login does
    rig.app->WaitForIdle();
    rig.app->Skip(20);
    rig.app->WaitForIdle();
    EXPECT_EQ(BatteryManager::Instance()->Data().battery_quantity, held) << spoiled << " spoiled";
  }
}

}  // namespace
}  // namespace Trovi
