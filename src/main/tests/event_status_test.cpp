/*
 * Puts rules and chances on a scripted server, has the event status manager fetch them, and then
 * asks its gates whether play is allowed and which notice explains a refusal. A changed rule
 * reaches a gate only through another request, so Rules goes before Ask. The timing tests count
 * AI200 requests in the server's log, which they clear first to leave out the set-up's own
 * requests.
 */
#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "main/events/event_status_check_manager.h"
#include "net/tables/data_table_manager.h"
#include "net/tables/lookups.h"
#include "net/tables/table_lists.h"
#include "shop/purchase/iap_manager.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

class EventStatusTest : public AppTest {
 protected:
  void SetUp() override { SignIn(); }

  // The rules go into the server's shared state and the chances into the member's data. Doubled
  // braces are literal ones to Format; only {0} and {1} are filled in.
  void Rules(int basketball, int boss, int chances = 3) {
    server.PatchState(
        Format(R"({{"content": {{"rules": {{"basketball_status": {0}, "boss_monster_event_status": {1}}}}}}})",
               basketball, boss));
    server.SeedMember(Format(R"({{"basketball_chances": {0}}})", chances));
  }

  void Ask() {
    events->RequestStatus();
    app->WaitForIdle();
  }

  // Runs the gate and says what it answered, and the notice it showed, if any.
  std::pair<bool, std::string> Gate(bool (EventStatusCheckManager::*gate)()) {
    const bool passed = (*events.*gate)();
    app->Step();
    std::string notice = app->Sees("UINoticePopUp") ? app->TextOf("UINoticePopUp/Message_Text") : "";
    // Answered here, so that a later Gate in the same test does not read this notice as its own.
    if (!notice.empty()) app->Tap("UINoticePopUp/Yes_Btn");
    return {passed, notice};
  }

  Ref<EventStatusCheckManager> events = EventStatusCheckManager::Instance();
};

constexpr char kChecking[] = "현재 이벤트 관련 상태를 점검 중입니다.\n잠시 후 다시 이용해 주세요";

TEST_F(EventStatusTest, EveryAnswerReplacesThePendingWaitSoOneChainPolls) {
  Ask();
  Ask();
  Ask();
  server.ClearLog();
  // 1799 seconds fall just short of the wait and 2 more cross it. If each of the three answers had
  // kept a wait of its own, three requests would arrive here instead of one.
  app->Skip(1799);
  EXPECT_EQ(server.Count("AI200"), 0);
  app->Skip(2);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI200"), 1);
  app->Skip(1801);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI200"), 2);
}

TEST_F(EventStatusTest, ThePollStandsStillWhileTimeIsPausedAndEndsWithARefusal) {
  Ask();
  server.ClearLog();
  Time::SetScale(0);
  // Twice the wait passes at scale 0 without a request, so the wait runs on scaled time.
  app->Skip(3600);
  EXPECT_EQ(server.Count("AI200"), 0);
  Time::SetScale(1);
  server.Refuse("AI200", "error", "점검 중입니다.");
  app->Skip(1801);
  app->WaitForIdle();
  app->Tap("확인");
  // The refused poll is the one request counted; an hour more adds none, so a refusal starts no
  // new wait.
  app->Skip(3600);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI200"), 1);
}

TEST_F(EventStatusTest, TheBasketballGateExplainsEachRefusal) {
  using Verdict = std::pair<bool, std::string>;
  const auto basketball = &EventStatusCheckManager::CheckBasketBallGame;
  EXPECT_EQ(Gate(basketball), (Verdict{false, kChecking}));

  Rules(0, 0);
  Ask();
  EXPECT_EQ(Gate(basketball),
            (Verdict{false,
                     "현회차 AR농구 이벤트가 종료되었습니다.\n획득한 도감과 보유(구매포함)하신 획득 기회는\n회차별 "
                     "초기화 됩니다."}));
  Rules(1, 0, 2);
  Ask();
  EXPECT_EQ(Gate(basketball), (Verdict{true, ""}));
}

TEST_F(EventStatusTest, WithNoChancesLeftTheGateOffersMore) {
  Rules(1, 0, 0);
  Ask();
  // Called directly because Gate would tap Yes at once, before the products are initialized below.
  EXPECT_FALSE(events->CheckBasketBallGame());
  app->WaitForText("AR 농구 기회 5회를\n1,200원에 구매하시겠습니까?");
  // Yes buys that product.
  IAPManager::Instance()->InitializePurchasing(ProductCodes());
  app->WaitForIdle();
  const std::string code = Row<ProductsDataTable>(EventStatusCheckManager::COUPON_NO)->code;
  app->Tap("UINoticePopUp/Yes_Btn");
  app->Tap("Pay_Btn");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI755").Value("productCode"), code);
  app->Tap("확인");
  // Back to no chances after the purchase, so the next refusal again comes from having none.
  Rules(1, 0, 0);
  Ask();

  // Without the product in the tables there is nothing to offer, and the gate refuses in silence.
  DataTableManager::Instance()->AddDataTable(std::make_shared<ProductsDataTable_List>());
  EXPECT_EQ(Gate(&EventStatusCheckManager::CheckBasketBallGame), (std::pair<bool, std::string>{false, ""}));
}

TEST_F(EventStatusTest, TheBossGateWaitsForTheListAndTestsTheStatusFirst) {
  const auto boss = &EventStatusCheckManager::CheckBossGame;
  using Verdict = std::pair<bool, std::string>;
  Rules(1, 1);
  server.Reply("AI811", R"({"result": "ok", "result_text": "", "event_data": []})", 2);
  events->RequestStatus();
  // Stops as soon as the status is in, not at idle, so the gate is asked while the event list is
  // still awaited.
  app->WaitUntil([&] { return events->StatusData() != nullptr; });
  EXPECT_EQ(Gate(boss), (Verdict{false, kChecking}));
  app->WaitForIdle();
  EXPECT_EQ(Gate(boss), (Verdict{true, ""}));

  Rules(1, 0);
  Ask();
  // With the list present, the refusal can only come from the status of 0.
  EXPECT_NE(events->BossEventListData(), nullptr);
  EXPECT_EQ(Gate(boss), (Verdict{false, "보스 이벤트가 종료되었습니다."}));
}

}  // namespace
}  // namespace Trovi
