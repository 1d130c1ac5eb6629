/*
 * Runs start-up, refresh, coupon, basketball and mining requests against a scripted server and
 * checks what the app then stores, shows and sends. Typically a test sets replies or faults by
 * command code, starts a request, and waits for idleness, a text or a condition before it looks at
 * the outcome, since the answer comes later than the call. What a reply writes is read back
 * through the shared config and player.
 */
#include "api/system.h"

#include <gmock/gmock.h>

#include "api/game_actions.h"
#include "api/player_refresh.h"
#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "support/app/app_test.h"

namespace Trovi::API {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The main screen's gates, which these tests are not about, let every game through.
struct OpenGates final : GameAdmission {
  bool CheckBasketBallGame() override { return true; }
  bool CheckTokenFindingBattery() override { return true; }
};

class SystemTest : public AppTest {
 protected:
  void SetUp() override { Provide<GameAdmission>(std::make_shared<OpenGates>()); }

  // Whether the start-up may go on.
  bool CheckVersion(const std::string& reply) {
    bool passed = false;
    auto& api = GetApi<GetAppVersion>();
    api.CompleteMsg = {this, [&] { passed = true; }};
    server.PatchReply("AI002", reply);
    api.Request();
    app->WaitForIdle();
    // A refused version leaves the callback set, and it holds a reference to `passed`, which dies
    // with this call.
    api.CompleteMsg = nullptr;
    return passed;
  }

  const Ref<GlobalConfig> config = GlobalConfig::GetInstance();
  const Ref<PlayerInfo> player = PlayerInfo::GetInstnace();
};

TEST_F(SystemTest, OnlyAnOlderAppIsSentToTheStore) {
  const auto passes = [&](const char* own, const char* store) {
    phone.device->appVersion = own;
    // Doubled braces are literal ones in the format: "1.2.4" gives {"appVersion": {"android":
    // "1.2.4"}}.
    return CheckVersion(Format(R"({{"appVersion": {{"android": "{0}"}}}})", store));
  };
  EXPECT_TRUE(passes("1.2.3", "1.2.3"));
  // Compared as text, "1.10.0" would sort before "1.9.9" and be refused.
  EXPECT_TRUE(passes("1.10.0", "1.9.9"));
  EXPECT_TRUE(passes("1.2.3", "not a version"));
  EXPECT_TRUE(app->Logged("<color=red>::Exception GlobalConfig>ChkAppVersionUpdate "));
  // 1.10.0 and 2.0.0 are both 200 as numbers, which would let the older app go on.
  for (const auto& [own, store] : {std::pair{"1.2.3", "1.2.4"}, {"1.10.0", "2.0.0"}}) {
    EXPECT_FALSE(passes(own, store)) << own << " against " << store;
    app->Tap("확인");
  }
  const std::string storePage = "market://details?id=com.trovi.app";
  EXPECT_THAT(phone.browser->opened, ElementsAre(storePage, storePage));
  EXPECT_TRUE(HasQuit());
}

// Only a reply that passes the gate reaches the caller: after an error result or a refusal by the gate, its callback
// is still set for the next reply.
TEST_F(SystemTest, NoReplyButAPassingOneReachesTheVersionCaller) {
  auto& api = GetApi<GetAppVersion>();
  int calls = 0;
  phone.device->appVersion = "1.2.3";
  server.Refuse("AI002", "fail", "점검 중입니다");
  api.CompleteMsg = {this, [&] { ++calls; }};
  api.Request();
  app->WaitForText("점검 중입니다");
  EXPECT_TRUE(api.CompleteMsg);

  // This reply is a good one, but 1.2.4 is newer than the phone's 1.2.3, so the gate is what holds
  // it back.
  server.PatchReply("AI002", R"({"appVersion": {"android": "1.2.4"}})");
  api.Request();
  app->WaitForText("앱이 업데이트 되었습니다 !");
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(api.CompleteMsg);

  // The callback set before the first request serves all three. Matching the phone's version to
  // the store's lets this reply through, and the call then clears the callback.
  phone.device->appVersion = "1.2.4";
  server.PatchReply("AI002", R"({"appVersion": {"android": "1.2.4"}})");
  api.Request();
  app->WaitUntil([&] { return calls > 0; });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(api.CompleteMsg);
}

// The developer start-up's form of the check asks in the message box, and shows a fault there too.
TEST_F(SystemTest, TheDeveloperVersionCheckAsksInTheMessageBox) {
  phone.device->appVersion = "1.2.3";
  // The second part of "1.x" is no number. Tapping OK on this fault does not quit the app, unlike
  // the OK that accepts the update below.
  config->ChkAppVersionUpdate(Json::Parse(R"({"appVersion": {"android": "1.x"}})"));
  app->WaitForText("A part of a version is not a number");
  app->Tap("OK");
  EXPECT_FALSE(HasQuit());

  // Only the hosts and the versions are read, so a field of another shape does not stop the check.
  config->ChkAppVersionUpdate(Json::Parse(R"({"loadHostURL": {"android": "https://dev.trovi.example", "iOS": 1},
      "appVersion": {"android": "1.2.4"}, "cdn_host_url": [], "app_version": {}})"));
  EXPECT_EQ(config->GetDataModuleURL(), "https://dev.trovi.example/api/qv_api.php");
  EXPECT_TRUE(config->_b_chkAppVersionChk());
  app->WaitForText("앱이 업데이트 되었습니다! 업데이트 하시겠습니까?");
  app->Tap("OK");
  EXPECT_THAT(phone.browser->opened, ElementsAre("market://details?id=com.trovi.app"));
  EXPECT_TRUE(HasQuit());
}

TEST_F(SystemTest, TheVersionReplyChoosesTheHostOfEveryOtherCommand) {
  CheckVersion(R"({"loadHostURL": {"android": "https://dev.trovi.example"}})");
  EXPECT_EQ(config->GetDataModuleURL(), "https://dev.trovi.example/api/qv_api.php");
  // The data module moves to the named host, while the contents stay on the test server and change
  // folder, dev or live.
  EXPECT_EQ(config->ContentsURLPrefix, server.Url() + "/contents/dev/");
  EXPECT_TRUE(CheckVersion("{}"));
  EXPECT_EQ(config->ContentsURLPrefix, server.Url() + "/contents/live/");
  // A null host brings the data module back to the test server instead of keeping the last one.
  CheckVersion(R"({"loadHostURL": null})");
  EXPECT_EQ(config->GetDataModuleURL(), server.Url() + "/api/qv_api.php");
}

TEST_F(SystemTest, TheConfigurationIsStoredAfterTheHandlerAndKeepsAnEarlierPopup) {
  auto& api = GetApi<GetAppConfig>();
  server.Reply("AI003", R"({"result": "ok", "popupData": [{"popupID": "7"}], "configData":
      {"logFlag": "TRUE", "enableEarnMapRadius": 2.5, "serverTime": "2025-03-04 05:06:07"}})");
  // The reply carries 2.5, and the handler must still see the old 1: storing comes after it.
  api.CompleteMsg = {this, [&] { EXPECT_EQ(config->f_mapDiameterKM, 1); }};
  api.Request();
  app->WaitForIdle();
  EXPECT_EQ(config->f_mapDiameterKM, 2.5);
  EXPECT_EQ(config->serverSystemTime, DateTime(2025, 3, 4, 5, 6, 7));
  EXPECT_TRUE(config->_b_writeAPILog());
  EXPECT_EQ(config->i_androidAPILevel, 33);

  // A time that cannot be parsed resets the clock to an empty DateTime, and a reply without
  // popupData leaves the earlier ID alone.
  server.Reply("AI003", R"({"result": "ok", "configData": {"serverTime": "soon"}})");
  api.Request();
  app->WaitForIdle();
  EXPECT_EQ(config->serverSystemTime, DateTime());
  EXPECT_EQ(config->s_eventPopupID, "7");
}

TEST_F(SystemTest, AFreshLoadSendsTheClockAndRefreshesTheNewsCount) {
  server.Reply("AI201", R"({"result": "ok"})");
  server.Reply("AI209", R"({"result": "ok", "new_count": 4})");
  // Drops the requests logged so far, so that the codes seen below come from this refresh.
  server.ClearLog();
  const double asked = Time::Now();
  UpdatePlayerData();
  app->WaitForIdle();
  EXPECT_THAT(server.Codes(), testing::IsSupersetOf({"AI201", "AI209", "AI217"}));
  // The allowed difference grows with the clock: at 1000 seconds it is 0.001 + 0.001 = 0.002.
  EXPECT_NEAR(std::stod(server.LastRequest("AI201").Value("currentTime")), asked, 1e-3 + asked * 1e-6);
  EXPECT_EQ(server.LastRequest("AI209").Value("limit"), "20");
  EXPECT_EQ(player->NewsCount, 4u);
}

TEST_F(SystemTest, AKnownCouponQuotaIsNeverOverwritten) {
  // ID 1 is known, so its 9 outlives the reply's 5; of the two entries for ID 2 the first, 3,
  // wins. A negative number, a word and 4294967296, one more than 32 bits hold, all become 0.
  player->PurchaseCouponDic[1] = 9;
  server.Reply("AI217", R"({"result": "ok", "coupon_list": [
      {"id": 1, "monthly_remaining_quantity": "5"}, {"id": 2, "monthly_remaining_quantity": "3"},
      {"id": 2, "monthly_remaining_quantity": "4"}, {"id": 3, "monthly_remaining_quantity": "-1"},
      {"id": 4, "monthly_remaining_quantity": "many"}, {"id": 5, "monthly_remaining_quantity": "4294967296"}]})");
  RequestGetPurchaseCouponList();
  app->WaitForIdle();
  EXPECT_THAT(player->PurchaseCouponDic, ElementsAre(Pair(1, 9), Pair(2, 3), Pair(3, 0), Pair(4, 0), Pair(5, 0)));
}

TEST_F(SystemTest, AFailedBasketballStartGivesThePlayBack) {
  player->SetDailyBaketBallParticipationCount(2);
  server.Refuse("AI307", "battery_not_charging", "배터리 부족", 2);
  server.Fault("AI307", "status", Sandbox::kAlways);
  for (const int tutorialDone : {0, 1, 1}) {
    player->PlayerData.myPage.tutorial_status.ar_basketball = tutorialDone;
    PlayARGame();
    // Read before the wait, this shows the play being taken ahead of the answer: 2 - 1 = 1 once
    // the tutorial is done, 2 - 0 = 2 before that. The second round with 1 shows that a failed
    // start can be repeated.
    EXPECT_EQ(player->DailyBaketBallParticipationCount(), 2 - tutorialDone);
    app->WaitForIdle();
    EXPECT_EQ(server.LastRequest("AI307").Value("tutorial_flag"), tutorialDone ? "0" : "1");
    EXPECT_EQ(player->DailyBaketBallParticipationCount(), 2);
    app->Back();
  }

  // With no plays left a text takes the place of the request, and the cleared log keeps the loop's
  // starts out of the count.
  server.ClearLog();
  player->SetDailyBaketBallParticipationCount(0);
  PlayARGame();
  app->WaitForIdle();
  EXPECT_TRUE(app->Sees("오늘 참여 할 수 있는 횟수를 모두 사용 하셨습니다."));
  EXPECT_EQ(server.Count("AI307"), 0);
}

// The server takes the play, the batteries and the chance, and its answer is lost on the way: the start is sent once,
// and the player is told to look.
TEST_F(SystemTest, ABasketballStartWhoseAnswerIsLostIsNeverSentAgain) {
  SignIn();
  // `perform` makes the server carry out the start before it answers 503, so the member's record
  // changes though the app sees a failure.
  server.Fault("AI307", "status", 1, Json::Object({{"status", 503}, {"perform", true}}));
  const Json before = server.Member();
  player->PlayerData.myPage.tutorial_status.ar_basketball = 1;
  player->SetDailyBaketBallParticipationCount(2);
  PlayARGame();
  app->WaitForText(ApiDataBase::START_UNSURE);
  // Waiting on after the message gives a repeated start the time to show up in the count.
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI307"), 1);
  const Json after = server.Member();
  EXPECT_EQ(after["batteries"].AsInt(), before["batteries"].AsInt() - 3);
  EXPECT_EQ(after["basketball_chances"].AsInt(), before["basketball_chances"].AsInt() - 1);
}

// Each reply replaces what the last one brought, in the reply's order.
TEST_F(SystemTest, TheCouponListAndTheTokenTotalsTakeTheirReplies) {
  // ID 9 is there to be replaced: the reply's 2 and 1 must be all that remains, unsorted.
  SharedGame().MyInventoryCouponList = {API::CouponData{.id = 9}};
  server.Reply("AI207", R"({"result": "ok", "myPage": {"myCoupon": [{"id": 2}, {"id": 1}]}})");
  server.Reply("AI412", R"({"result": "ok", "total_token_count": "70", "total_issue_token_count": "100"})");
  RequestCouponList();
  RequestTokenRemainder();
  app->WaitForIdle();
  std::vector<uint64_t> ids;
  for (const auto& coupon : SharedGame().MyInventoryCouponList) ids.push_back(coupon.id);
  EXPECT_THAT(ids, ElementsAre(2, 1));
  EXPECT_EQ(GlobalConfig::GetInstance()->TotalTokenCount, "70");
  EXPECT_EQ(GlobalConfig::GetInstance()->TotalIssueTokenCount, "100");
}

// Has to match the app's text exactly, double space included: the checks that it is not seen would
// pass with any misspelling, and only the wait in the next test would notice.
constexpr char kFarFromTheSpot[] =
    "에어드랍 위치와 거리가 멉니다.\n진행 하시겠습니까?(근거리일수록  토큰 획득 확률이 높아집니다)";

TEST_F(SystemTest, MiningFarFromTheSpotAsksFirst) {
  // NearDistance is not set here, so the test rests on it starting out false.
  StartMiningToken("");
  app->WaitForText(kFarFromTheSpot);
  EXPECT_EQ(server.Count("AI319"), 0);
  app->Tap("예");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI319"), 1);
}

// Close to the spot the start goes out at once; without the batteries nothing does, near or far.
TEST_F(SystemTest, MiningStartsAtOnceNearTheSpotAndNeverWithoutBatteries) {
  SharedGame().NearDistance = true;
  StartMiningToken("");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI319"), 1);
  EXPECT_FALSE(app->Sees(kFarFromTheSpot));

  struct NoBatteries final : GameAdmission {
    bool CheckBasketBallGame() override { return true; }
    bool CheckTokenFindingBattery() override { return false; }
  };
  Provide<GameAdmission>(std::make_shared<NoBatteries>());
  for (const bool near : {true, false}) {
    SharedGame().NearDistance = near;
    StartMiningToken("");
    app->WaitForIdle();
    // Even far away the question stays hidden, so the battery gate comes before the distance.
    EXPECT_FALSE(app->Sees(kFarFromTheSpot));
  }
  EXPECT_EQ(server.Count("AI319"), 1);
}

}  // namespace
}  // namespace Trovi::API
