#include <gmock/gmock.h>

#include "ar_hunt/daily/ui_mileage_popup.h"
#include "ar_hunt/game/hand_off.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "core/util/util.h"
#include "engine/base/format.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "main/badges/red_dot_manager.h"
#include "net/command/api_data_base.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

PlayerInfo& Player() { return *PlayerInfo::GetInstnace(); }

class MileagePopup : public AppTest {
 protected:
  void SetUp() override { SignIn(); }
  void Open() {
    ShowPopup<UIMileagePopUp>();
    app->WaitFor("UIMileagePopUp");
  }
};

// The sandbox's ladder: 10, 30, 60 and 100 points of mileage.
TEST_F(MileagePopup, TheLadderShowsTheNextThresholdAndChargesOnlyBelowTheTopWhileChargesRemain) {
  struct Case {
    int mileage, chargesLeft;
    int current, previous;
    std::string remaining, charges;
    bool chargeable;
  };
  const std::vector<Case> cases = {
      {0, 100, 0, 0, "(0/10)", "(0/100)", true},    {10, 99, 1, 0, "(0/20)", "(1/100)", true},
      {40, 97, 2, 1, "(10/30)", "(3/100)", true},   {20, 0, 1, 0, "(10/20)", "(100/100)", false},
      {150, 50, 3, 2, "(90/40)", "(50/100)", true}, {300, 50, 3, 2, "(240/40)", "(50/100)", false},
  };
  for (const Case& each : cases) {
    Player().SetCurMileage(each.mileage);
    Player().SetRemainingNumberOfCharges(each.chargesLeft);
    Open();
    const Ref<UIMileagePopUp> popup = FindOpenPopup<UIMileagePopUp>();
    EXPECT_EQ(popup->CurrentLevel(), each.current) << each.mileage;
    EXPECT_EQ(popup->PreviousLevel(), each.previous) << each.mileage;
    EXPECT_THAT(popup->Child<Text>("RemainingMileagePoint_Text")->Value(), testing::HasSubstr(each.remaining));
    EXPECT_EQ(popup->Child<Text>("NumberOfCharges_Text")->Value(), each.charges);
    EXPECT_EQ(popup->Child<Button>("Charge_Btn")->Interactable(), each.chargeable) << each.mileage;
    if (each.chargesLeft == 0) {
      // The last row's price, and a notice for a charge asked for all the same.
      EXPECT_EQ(popup->Child<Text>("RequiredFPPoint_Text")->Value(), "55 TP");
      popup->RequestChargingMileage();
      app->WaitForText("충전 횟수를 모두 소모하였습니다.");
      app->Tap("확인");
    }
    popup->Close();
    app->WaitUntilGone("UIMileagePopUp");
  }
  EXPECT_EQ(server.Count("AI761"), 0);
}

// Each level names its monster and shows its threshold both on its card and on its bar.
TEST_F(MileagePopup, EachLevelShowsItsMonsterAndItsThresholdOnTheCardAndTheBar) {
  Open();
  // The lower levels lie below the screen's edge, so they are read from the popup.
  const Ref<UIMileagePopUp> popup = FindOpenPopup<UIMileagePopUp>();
  const std::vector<std::pair<std::string, std::string>> levels = {
      {"크리미", "10 점"}, {"핑키", "30 점"}, {"피보", "60 점"}, {"골드피보", "100 점"}};
  for (size_t k = 0; k < levels.size(); ++k) {
    const auto& [name, score] = levels[k];
    const Ref<SceneObject> card = popup->Child("LV_" + std::to_string(k + 1));
    EXPECT_EQ(Util::GetChildObject<Text>(card, "MonsterName_Text")->Value(), name);
    EXPECT_EQ(Util::GetChildObject<Text>(card, "RequiredScore_Text")->Value(), score);
    const Ref<Text> onTheBar = popup->Child(Format("LV_{0}Slider", k + 1))->GetComponentInChildren<Text>();
    ASSERT_TRUE(onTheBar) << name;
    EXPECT_EQ(onTheBar->Value(), score);
  }
}

// A level fought today is marked complete and offers no start; a start pressed while a request is on its way is let
// go.
TEST_F(MileagePopup, ALevelFoughtTodayIsCompleteAndAStartWaitsForNoRequest) {
  server.SeedMember(R"({"mileage": 40})");
  Player().SetCurMileage(40);
  Player().DailyMonsterActiveArray() = {1, 0, 0, 0};
  Open();
  const Ref<SceneObject> first = app->Find("LV_1");
  EXPECT_TRUE(Util::GetChildObject(first, "Complete_Img")->ActiveInHierarchy());
  EXPECT_FALSE(Util::GetChildObject(first, "Start_Btn")->ActiveInHierarchy());
  EXPECT_FALSE(Util::GetChildObject<Image>(first, "Monster_Img")->IsGrey());
  EXPECT_TRUE(Util::GetChildObject<Image>(app->Find("LV_3"), "Monster_Img")->IsGrey());

  // The busy notice covers the buttons, so the start of the highest level reached, the second, is pressed from here.
  const Ref<UIMileagePopUp> popup = FindOpenPopup<UIMileagePopUp>();
  server.Delay("AI761", 1500);
  popup->RequestChargingMileage();
  app->Step();
  popup->ClickBattleStartButton();
  app->WaitForText("50 점");
  EXPECT_FALSE(app->SeesText("전투를 진행하시겠습니까?"));
  popup->ClickBattleStartButton();
  app->WaitForText("전투를 진행하시겠습니까?");
}

// In the main scene, which keeps the badges: the badge is lit while a level reached may still be fought today, and goes
// out once each has been.
TEST_F(AppTest, TheMileageBadgeGoesOutOnceEveryLevelReachedWasFoughtToday) {
  StartAtHome();
  Player().SetCurMileage(40);  // the first two levels of the sandbox's ladder
  Player().DailyMonsterActiveArray() = {1, 0, 0, 0};
  ShowPopup<UIMileagePopUp>();
  app->WaitFor("UIMileagePopUp");
  const auto lit = [] { return RedDotManager::Instance()->IsActive(RedDotManager::ReddotType::Mileage); };
  EXPECT_TRUE(lit());
  Player().DailyMonsterActiveArray() = {1, 1, 0, 0};
  FindOpenPopup<UIMileagePopUp>()->UpdateBottomInfo();
  EXPECT_FALSE(lit());
}

// The server takes the day's only challenge and its answer is lost on the way: the start is sent once, and the
// player is told to look rather than that the day's play is gone.
TEST_F(MileagePopup, AStartWhoseAnswerIsLostIsNeverSentAgain) {
  server.SeedMember(R"({"mileage": 40})");
  Player().SetCurMileage(40);
  server.Fault("AI798", "status", 1, Json::Object({{"status", 503}, {"perform", true}}));
  Open();
  app->Tap(Util::GetChildObject(app->Find("LV_2"), "Start_Btn"));
  app->WaitForText("전투를 진행하시겠습니까?");
  app->Tap("예");
  app->WaitForText(ApiDataBase::START_UNSURE);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI798"), 1);
  EXPECT_EQ(server.Member()["daily"]["monsters_challenged"][1].AsInt(), 1);
  EXPECT_FALSE(app->SeesText("오늘은 이미 도전했습니다."));
  EXPECT_NE(Scenes::CurrentName(), "ArViewScene");
}

// A start whose monster is of no kind the app knows is marked fought today and its session is handed on, but no hunt
// starts: the player stays on the popup.
TEST_F(MileagePopup, AStartOfAnUnknownKindOfMonsterKeepsThePlayerOnThePopupWithTheDayTaken) {
  server.SeedMember(R"({"mileage": 40})");
  Player().SetCurMileage(40);
  Player().DailyMonsterActiveArray() = {0, 0, 0, 0};
  server.Reply("AI798", R"({"result": "ok", "result_text": "", "game_session_id": "daily-7", "monster_type": 3,
                            "serialno": 2, "monster_lat": "37.5665", "monster_lng": "126.978"})");
  Open();
  app->Tap(Util::GetChildObject(app->Find("LV_2"), "Start_Btn"));
  app->WaitForText("전투를 진행하시겠습니까?");
  app->Tap("예");
  app->WaitUntil([] { return Player().DailyMonsterActiveArray()[1] == 1; });
  app->WaitForIdle();
  EXPECT_EQ(CurrentHunt().GameSessionID, "daily-7");
  EXPECT_EQ(CurrentHunt().MonsterLat, "37.5665");
  EXPECT_TRUE(FindOpenPopup<UIMileagePopUp>());
  EXPECT_NE(Scenes::CurrentName(), "ArViewScene");
}

// Every charge costs 10 points. The local balance is only a copy of the server's, and may have fallen behind it: it
// stops at zero rather than wrapping round.
TEST_F(MileagePopup, AChargeTakesItsPriceFromTheLocalBalanceAndStopsAtZero) {
  const std::vector<std::pair<uint64_t, uint64_t>> balances = {{25, 15}, {10, 0}, {3, 0}};
  Open();
  int charges = 0;
  for (const auto& [before, after] : balances) {
    Player().SetHaveLeafletPoint(before);
    app->Tap("Charge_Btn");
    app->WaitForText(Format("({0}/100)", ++charges));
    EXPECT_EQ(Player()._i_haveLeafletPoint(), after) << before;
  }
  EXPECT_EQ(server.Member()["points"].AsInt64(), 12500 - 30);
}

// The mileage panel leads the main tour on from the popup's close, which tells it only while the tour is still running.
TEST_F(MileagePopup, ClosingTellsTheMileagePanelOnlyDuringTheMainTour) {
  int heard = 0;
  UIMileagePopUp::ClickExitButtonCallback().Add(Callback<void()>::Unowned([&heard] { ++heard; }));
  for (const auto& [mainTour, told] : std::vector<std::pair<uint8_t, int>>{{1, 0}, {0, 1}}) {
    Player().PlayerData.myPage.tutorial_status.main = mainTour;
    Open();
    app->Tap("Back_Btn");
    app->WaitUntil([] { return !FindOpenPopup<UIMileagePopUp>(); });
    EXPECT_EQ(heard, told) << int{mainTour};
  }
  UIMileagePopUp::ClickExitButtonCallback().Clear();
}

// The reset moment comes from the load-data reply; once it has passed, the clock counts toward the next day's.
TEST_F(MileagePopup, TheResetClockRollsOnToTheNextDayOnceItsMomentHasPassed) {
  // Counted from the app's start: 90 seconds from now.
  Player().MyInfo().remaining_reset_time = static_cast<int32_t>(Time::UnscaledNow()) + 90;
  Open();
  // Further down the popup than the screen reaches.
  const Ref<Text> timer = FindOpenPopup<UIMileagePopUp>()->Child<Text>("InitializationTimer_Text");
  const std::vector<std::pair<double, std::string>> clock = {{0, ">0:1:"}, {60, ">0:0:"}, {60, ">23:59:"}};
  for (const auto& [skipped, shown] : clock) {
    app->Skip(skipped);
    app->Step();
    EXPECT_THAT(timer->Value(), testing::HasSubstr(shown)) << skipped;
  }
}

// A reset further off than a day, as a load-data reply may give it, counts its whole hours rather than those past the
// day.
TEST_F(MileagePopup, AResetMoreThanADayAwayShowsItsWholeHours) {
  Player().MyInfo().remaining_reset_time = static_cast<int32_t>(Time::UnscaledNow()) + 25 * 3600 + 30;
  Open();
  app->Step();
  EXPECT_THAT(FindOpenPopup<UIMileagePopUp>()->Child<Text>("InitializationTimer_Text")->Value(),
              testing::HasSubstr(">25:0:"));
}

}  // namespace
}  // namespace Trovi
