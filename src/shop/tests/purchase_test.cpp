#include <gmock/gmock.h>

#include "main/battery/battery_manager.h"
#include "main/events/event_status_check_manager.h"
#include "net/tables/data_table_manager.h"
#include "platform/configuration.h"
#include "platform/files.h"
#include "platform/store_receipt.h"
#include "records/tables/shop_tables.h"
#include "shop/purchase/iap_manager.h"
#include "support/app/app_test.h"
#include "support/file_modes.h"

namespace Trovi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr uint64_t kBasketball = 1;
constexpr uint64_t kBatteries = 2;
constexpr uint64_t kBossTicket = 3;

class Purchases : public AppTest {
 protected:
  void SetUp() override {
    SignIn();
    OpenStore();
  }

  void OpenStore() {
    std::vector<std::string> codes;
    for (const ProductsDataTable& product : Rows<ProductsDataTable>()) codes.push_back(product.code);
    IAPManager::Instance()->InitializePurchasing(codes);
    app->WaitForIdle();
    ASSERT_TRUE(IAPManager::Instance()->IsInitialized());
  }

  // Answers the payment sheet with that button, and waits for the server.
  void Buy(uint64_t product, const std::string& extraData, std::string_view answer = "Pay_Btn") {
    IAPManager::Instance()->BuyProductID(Row<ProductsDataTable>(product)->code, extraData,
                                         {this, [this](const std::string& error) { answers.push_back(error); }});
    app->Tap(answer);
    app->WaitForIdle();
  }

  static std::string StoreFile() { return Use<DataFolders>().persistent + "/store.json"; }
  static size_t Unfinished() { return Json::Parse(Files::ReadText(StoreFile())).Size(); }

  std::vector<std::string> answers;
};

TEST_F(Purchases, ExtraDataAndTheCallbackGoWithThePurchaseTheyWereGivenFor) {
  Buy(kBossTicket, "42", "Close_Btn");
  EXPECT_EQ(server.Count("AI755"), 0);
  Buy(kBatteries, "");
  EXPECT_EQ(server.LastRequest("AI755").Value("extra_data"), "");
  EXPECT_EQ(server.LastRequest("AI755").Value("productCode"), "battery_small");
  Buy(kBossTicket, "42");
  EXPECT_EQ(server.LastRequest("AI755").Value("extra_data"), "42");
  EXPECT_THAT(answers, ElementsAre("", ""));
  EXPECT_EQ(Unfinished(), 0u);
}

// The start-up passes again after a logout; the store keeps every product it was first given.
TEST_F(Purchases, AStoreAlreadyOpenIsNotRegisteredAgain) {
  IAPManager::Instance()->InitializePurchasing({});
  IAPManager::Instance()->InitializePurchasing({Row<ProductsDataTable>(kBatteries)->code});
  app->WaitForIdle();
  Buy(kBossTicket, "42");
  EXPECT_THAT(answers, ElementsAre(""));
  EXPECT_EQ(server.LastRequest("AI755").Value("productCode"), Row<ProductsDataTable>(kBossTicket)->code);
}

TEST_F(Purchases, TodaysBatteryPurchasesComeFromTheReply) {
  BatteryManager::Instance()->Data().today_battery_buy_count = 0;
  for (const auto& [product, count] : {std::pair{kBasketball, 0}, {kBossTicket, 0}, {kBatteries, 1}}) {
    Buy(product, "7");
    EXPECT_EQ(BatteryManager::Instance()->Data().today_battery_buy_count, count) << product;
    EXPECT_EQ(BatteryManager::Instance()->Data().battery_quantity, server.Member()["batteries"].AsUInt64());
  }
}

// Batteries included: the reply's basketball chances reach the event status, and its listeners hear of them.
TEST_F(Purchases, EveryPurchaseSetsTheBasketballChancesFromTheReply) {
  EventStatusCheckManager::Instance()->RequestStatus();
  app->WaitUntil([] { return EventStatusCheckManager::Instance()->StatusData() != nullptr; }, 10);
  int heard = 0;
  EventStatusCheckManager::Instance()->UpdateEventMsg.Add(this, [&] { ++heard; });
  for (const uint64_t product : {kBatteries, kBasketball}) {
    EventStatusCheckManager::Instance()->StatusData()->basketball_available_quantity = 99;
    Buy(product, "");
    EXPECT_EQ(EventStatusCheckManager::Instance()->StatusData()->basketball_available_quantity,
              server.Member()["basketball_chances"].AsUInt64())
        << product;
  }
  EXPECT_EQ(heard, 2);
}

// With no status answer yet there is no count to write, but the listeners still hear that a purchase came.
TEST_F(Purchases, APurchaseBeforeAnyStatusAnswerIsStillHeard) {
  ASSERT_EQ(EventStatusCheckManager::Instance()->StatusData(), nullptr);
  int heard = 0;
  EventStatusCheckManager::Instance()->UpdateEventMsg.Add(this, [&] { ++heard; });
  Buy(kBasketball, "");
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(EventStatusCheckManager::Instance()->StatusData(), nullptr);
}

// A purchase that cannot start closes the progress popup again, with no notice and no callback.
TEST_F(Purchases, APurchaseTheStoreDoesNotSellEndsQuietly) {
  IAPManager::Instance()->BuyProductID("gone_product", "",
                                       {this, [this](const std::string& error) { answers.push_back(error); }});
  app->WaitForIdle();
  EXPECT_FALSE(app->Sees("UIProgressBarPopUp"));
  EXPECT_FALSE(app->Sees("UINoticePopUp"));
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(Purchases, ARefusedReportIsToldAndKeptForTheNextStart) {
  server.Refuse("AI755", "error", "잠시 후 다시 시도해 주세요.");
  Buy(kBatteries, "");
  EXPECT_THAT(answers, ElementsAre("RequestError"));
  EXPECT_EQ(Unfinished(), 1u);

  Restart();
  SignIn();
  OpenStore();
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI755").result, "ok");
  EXPECT_EQ(Unfinished(), 0u);
}

// Restoring replays the unfinished purchases, on Apple's devices only; one delivered again while its report is on its
// way is not reported twice.
TEST_F(Purchases, RestoringIsForApplesDevicesAndReportsEachUnfinishedPurchaseOnce) {
  server.Refuse("AI755", "error", "잠시 후 다시 시도해 주세요.");
  Buy(kBatteries, "");
  ASSERT_EQ(Unfinished(), 1u);
  IAPManager::Instance()->RestorePurchase();
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI755"), 1);

  phone.device->platformName = "IPhonePlayer";
  IAPManager::Instance()->RestorePurchase();
  IAPManager::Instance()->RestorePurchase();
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI755"), 2);
  EXPECT_EQ(server.LastRequest("AI755").result, "ok");
  EXPECT_EQ(Unfinished(), 0u);
}

// A replayed boss entry still names its own boss event, however much was bought since, and a screen waiting on a
// cancelled purchase hears nothing of it.
TEST_F(Purchases, AReplayedPurchaseKeepsItsExtraDataAndAnswersNoWaitingScreen) {
  phone.device->platformName = "IPhonePlayer";
  server.Refuse("AI755", "error", "잠시 후 다시 시도해 주세요.");
  Buy(kBossTicket, "1");
  Buy(kBatteries, "");
  Buy(kBasketball, "", "Close_Btn");
  IAPManager::Instance()->RestorePurchase();
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI755").Value("productCode"), Row<ProductsDataTable>(kBossTicket)->code);
  EXPECT_EQ(server.LastRequest("AI755").Value("extra_data"), "1");
  EXPECT_THAT(answers, ElementsAre("RequestError", ""));
  EXPECT_EQ(Unfinished(), 0u);
}

// The store's file holds payments not yet answered: it is the member's alone, and so is a damaged one set aside, even
// one that an older install left readable by all.
TEST_F(Purchases, TheStoresFileAndADamagedOneSetAsideAreTheMembersAlone) {
  const platform::OpenMask mask;
  server.Refuse("AI755", "error", "잠시 후 다시 시도해 주세요.");
  Buy(kBatteries, "");
  ASSERT_EQ(Unfinished(), 1u);
  EXPECT_EQ(platform::ModeOf(StoreFile()), 0600u);

  Files::WriteText(StoreFile(), "{not json");
  chmod(StoreFile().c_str(), 0644);
  Restart();
  SignIn();
  OpenStore();
  EXPECT_EQ(Files::ReadText(StoreFile() + ".damaged"), "{not json");
  EXPECT_EQ(platform::ModeOf(StoreFile() + ".damaged"), 0600u);
}

TEST_F(Purchases, AFailedPaymentIsToldAndACancelIsNot) {
  Buy(kBatteries, "", "Decline_Btn");
  EXPECT_THAT(answers, ElementsAre("PaymentDeclined"));
  EXPECT_TRUE(app->SeesText("구매 실패(PaymentDeclined)"));
  app->Tap("확인");
  Buy(kBatteries, "", "Outside_Btn");
  EXPECT_THAT(answers, ElementsAre("PaymentDeclined"));
  EXPECT_EQ(server.Count("AI755"), 0);
  EXPECT_FALSE(app->Sees("UIProgressBarPopUp"));
}

// The store's own servers know the store by its key. A payment that they did not take cannot be credited yet: it is
// told as failed and not reported, but kept, as the player paid, and it is credited once they take it at the next
// start.
TEST_F(Purchases, APaymentThatTheStoresServersDidNotTakeIsReportedOnlyOnceTheyHaveIt) {
  Json values = Json::Parse(Files::ReadText(platform::Configuration::DefaultPath()));
  const std::string wrongKey = Use<DataFolders>().persistent + "/wrong_store_key.json";
  Files::WriteText(wrongKey, values.Set("store_key", "sandbox-store-0000").Dump());
  Provide(std::make_shared<platform::Configuration>(wrongKey, server.Url()));
  const uint64_t batteries = server.Member()["batteries"].AsUInt64();
  Buy(kBatteries, "");
  EXPECT_THAT(answers, ElementsAre("PurchasingUnavailable"));
  EXPECT_EQ(server.Count("AI755"), 0);
  EXPECT_EQ(Unfinished(), 1u);
  EXPECT_FALSE(server.State().Has("store_purchases"));

  Restart();
  SignIn();
  OpenStore();
  app->WaitUntil([&] { return Unfinished() == 0; }, 10);
  EXPECT_EQ(server.LastRequest("AI755").result, "ok");
  EXPECT_GT(server.Member()["batteries"].AsUInt64(), batteries);
}

// A receipt that cannot be read, and one for a product that the table lacks: kept by the store, and nothing is sent.
TEST_F(Purchases, APurchaseThatCannotBeReportedIsKeptUnfinished) {
  const ReceiptEntry unknown{.productId = "gone_product", .transactionId = "GPA.2"};
  const Json kept = Json::Array(
      {Json::Object({{"transactionId", "GPA.1"}, {"productId", "battery_small"}, {"receipt", "{not json"}}),
       Json::Object(
           {{"transactionId", "GPA.2"}, {"productId", "gone_product"}, {"receipt", WriteReceipt({unknown})}})});
  Files::WriteText(StoreFile(), kept.Dump());
  Restart();
  SignIn();
  OpenStore();
  EXPECT_EQ(server.Count("AI755"), 0);
  EXPECT_EQ(Unfinished(), 2u);
}

}  // namespace
}  // namespace Trovi
