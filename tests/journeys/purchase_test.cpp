#include <filesystem>

#include <gmock/gmock.h>

#include "main/battery/battery_manager.h"
#include "net/tables/data_table_manager.h"
#include "records/tables/shop_tables.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

namespace fs = std::filesystem;

class Purchase : public AppTest {
 protected:
  // Ends the app as a kill would: the files it has written stay, and whatever it might write on its way out is undone.
  void Kill() {
    const TempFolder saved;
    fs::copy(phone.DataFolder(), saved.Path(), fs::copy_options::recursive);
    app.reset();
    fs::remove_all(phone.DataFolder());
    fs::copy(saved.Path(), phone.DataFolder(), fs::copy_options::recursive);
    Restart();
  }

  // The day's first pack, bought through the battery notice and the phone's payment sheet.
  int BuyBatteries() {
    const int pack = Row<BatteryChargeDataTable>(1)->battery;
    BatteryManager::Instance()->BuyBattery();
    app->Tap("예");
    app->WaitFor("Pay_Btn");
    app->Wait(0.5);  // for the sheet to rise
    app->Shot("store-sheet");
    app->Tap("Pay_Btn");
    return pack;
  }

  // The server never answers the first report; `performed` says whether it credits it all the same.
  void BuyAndKillBeforeTheAnswer(bool performed) {
    StartAtHome();
    const int before = server.Member()["batteries"].AsInt();
    server.Fault("AI755", "hang", 1, Json::Object({{"ms", 20000}, {"perform", performed}}));
    const int pack = BuyBatteries();
    app->WaitUntil([&] { return server.Count("AI755") == 1; });
    const std::string transaction = server.LastRequest("AI755").Value("transactionId");
    Kill();

    StartAtHome();
    app->WaitUntil([&] { return server.Count("AI755") == 2; });
    app->WaitForIdle();
    EXPECT_EQ(server.LastRequest("AI755").Value("transactionId"), transaction);
    EXPECT_EQ(server.LastRequest("AI755").result, "ok");
    EXPECT_EQ(server.Member()["batteries"].AsInt(), before + pack);
    EXPECT_EQ(BatteryManager::Instance()->Data().battery_quantity, static_cast<uint32_t>(before + pack));

    // Finished now: a further start reports nothing.
    Restart();
    StartAtHome();
    EXPECT_EQ(server.Count("AI755"), 2);
  }
};

TEST_F(Purchase, OneThatTheServerNeverSawIsCreditedAtTheNextStart) { BuyAndKillBeforeTheAnswer(false); }

TEST_F(Purchase, OneWhoseAnswerWasLostIsNotCreditedTwice) { BuyAndKillBeforeTheAnswer(true); }

using Phone = AppTest;

TEST_F(Phone, AfterTheLoginThePushTokenIsRegisteredAndPushesShowAsToasts) {
  StartAtHome();
  app->WaitForIdle();
  ASSERT_EQ(server.Count("AI904"), 1);
  server.Push(R"({"title": "출석 체크", "body": "오늘의 출석 보상을 받아 가세요", "link": "", "data": {}})");
  phone.push->Poll();
  app->WaitFor("출석 체크");
  app->Shot("head-up-toast");
  EXPECT_TRUE(app->SeesText("오늘의 출석 보상을 받아 가세요"));
}

// The back key meanwhile leaves the advert and its popup up.
TEST_F(Phone, QuittingFromHomeShowsTheExitAdvertFirst) {
  StartAtHome();
  app->Back();
  app->Tap("예");
  app->WaitFor("AdvertSheet");
  app->Shot("exit-advert");
  app->Back();
  EXPECT_TRUE(app->Sees("UIInterstitialADPopUp"));
  EXPECT_FALSE(HasQuit());
  app->Tap("Skip_Btn");
  EXPECT_TRUE(HasQuit());
}

}  // namespace
}  // namespace Trovi
