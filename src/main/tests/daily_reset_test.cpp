#include <gmock/gmock.h>

#include "core/player/player_info.h"
#include "main/badges/reset_user_data_manager.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

constexpr double kDay = 86400;

class DailyResetTest : public AppTest {
 protected:
  void SetUp() override {
    SignIn();
    Spend();
  }

  // What a day of play leaves behind, and a reset takes back.
  void Spend() {
    player->SetCurMileage(7);
    player->SetDailyBaketBallParticipationCount(2);
  }

  bool WasReset() const { return player->CurMileage() == 0 && player->DailyBaketBallParticipationCount() == 10; }

  // Says whether the reset comes within a second of `seconds` from the last one, or from now.
  bool ResetsAfter(double seconds) {
    app->Skip(seconds - 1 - _pastLast);
    if (WasReset()) return false;
    app->Skip(2);
    _pastLast = 1;
    const bool reset = WasReset();
    Spend();
    return reset;
  }

  double _pastLast = 0;
  Ref<PlayerInfo> player = PlayerInfo::GetInstnace();
  Ref<ResetUserDataManager> daily = ResetUserDataManager::Instance();
};

TEST_F(DailyResetTest, TheResetComesAtTheServersMomentAndThenEveryDay) {
  daily->Init(3600);
  EXPECT_TRUE(ResetsAfter(3600));
  EXPECT_TRUE(ResetsAfter(kDay));
  EXPECT_TRUE(ResetsAfter(kDay));
}

TEST_F(DailyResetTest, APauseOverTheMomentResetsAtTheReturnAndKeepsTheMoment) {
  daily->Init(3600);
  app->Skip(3500);
  app->Pause(400);
  EXPECT_TRUE(WasReset());
  Spend();
  EXPECT_TRUE(ResetsAfter(kDay - 300));
}

TEST_F(DailyResetTest, AReturnDaysLateResetsOnceAndKeepsTheMoment) {
  daily->Init(3600);
  int changes = 0;
  player->ChangeValueCallBack.Add(this, [&] { ++changes; });
  app->Pause(3600 + 2 * kDay + 500);
  EXPECT_TRUE(WasReset());
  EXPECT_EQ(changes, 2);  // the mileage and the basketball plays, once each
  Spend();
  EXPECT_TRUE(ResetsAfter(kDay - 500));
}

TEST_F(DailyResetTest, ANewFigureFromTheServerStartsTheCountAfresh) {
  daily->Init(3600);
  app->Skip(3000);
  daily->Init(3600);
  EXPECT_TRUE(ResetsAfter(3600));
}

}  // namespace
}  // namespace Trovi
