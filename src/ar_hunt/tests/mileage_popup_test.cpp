#include <gmock/gmock.h>

#include "ar_hunt/daily/ui_mileage_popup.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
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

}  // namespace
}  // namespace Trovi
