/*
 * Drives the token start popups and the guides as a player would, by tapping, waiting and reading
 * texts, and compares the outcome with what the test server recorded. The text formatters are
 * checked directly, without the app fixture. The other cases share a fixture that signs in and
 * waits for batteries; most then open a popup, tap a button and look at the request, the batteries
 * or the scene. The client's battery count and the server's are read separately, since they can
 * differ when an answer is lost.
 */
#include <gmock/gmock.h>

#include "api/mining.h"
#include "ar_games/token_finding/finding_token_manager.h"
#include "ar_games/token_finding/guide_popups.h"
#include "ar_games/token_finding/ui_fix_token_popup.h"
#include "ar_games/token_finding/ui_random_token_popup.h"
#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/scenes.h"
#include "main/battery/battery_manager.h"
#include "net/command/web_net_manager.h"
#include "net/images/url_picture.h"
#include "platform/settings.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

TEST(TokenStartTexts, TheReserveRangeAndStockLinesFollowTheirFormats) {
  // Each row holds the total, the amount issued and the expected line, which shows the share still
  // left: (100000 - 37400) / 100000 gives 62.60%. A total of exactly "0" prints a bare 0%, without
  // decimals.
  const std::tuple<const char*, const char*, const char*> reserves[] = {
      {"1000", "250", "현월 토큰 매장량 : 75.00%"},
      {"0", "0", "현월 토큰 매장량 : 0%"},
      {"100000", "37400", "현월 토큰 매장량 : 62.60%"},
      {"", "", "현월 토큰 매장량 : -%"},       // the totals have not come
      {"0.0", "5", "현월 토큰 매장량 : -%"}};  // a total that is not "0" and still nothing
  for (const auto& [total, issued, line] : reserves) {
    EXPECT_EQ(UIRandomTokenPopUp::ReserveText(total, issued), line) << total << " " << issued;
  }
  EXPECT_EQ(UIRandomTokenPopUp::RangeText(0.5, 10), "토큰 획득량 : 0.5 ~ 10");
  EXPECT_EQ(UIFixTokenPopUp::GainText({{.symbol = "ABC"}, {.symbol = "XYZ"}}), "- ABC\n- XYZ\n");
}

// The member stands at 하루마트's token spot (store 12, event 102).
class TokenStartPopupsTest : public AppTest {
 protected:
  // Marks the token tutorial as done, since a tutorial start is free and would upset the battery
  // sums. The count comes from a request, so the wait is needed: with 0 batteries, before - 3
  // would wrap around on the unsigned value.
  void SetUp() override {
    SignIn();
    PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.ar_token = 1;
    BatteryManager::Instance()->ReqeustGetBatteryStatus();
    app->WaitUntil([] { return Batteries() > 0; });
  }

  static void OpenSpot() {
    UIFixTokenPopUp::UIFixTokenPopUpParam& param = UIFixTokenPopUp::Param();
    param.TokenData = {.st_no = 12, .evt_idx = 102, .spot_idx = 3};
    param.StoreRemainderTokenDataArray = {{.symbol = "QRB", .total_token = 100000, .remainder_token = 1500}};
    ShowPopup<UIFixTokenPopUp>(param);
  }

  static uint32_t Batteries() { return BatteryManager::Instance()->Data().battery_quantity; }
};

TEST_F(TokenStartPopupsTest, ASpotStartClearsAnEarlierProductAndOpensTheGameForThreeBatteries) {
  // GetApi gives the command object that the popup's start uses too, so the 4 and 9 left here
  // would go out with the spot's request unless the start resets them to 0.
  auto& start = GetApi<API::FixedTokenMiningStart>();
  start.RequestData().tk_prd_idx = 4;
  start.RequestData().st_prd_idx = 9;
  OpenSpot();
  app->WaitFor("TokenCount_Text");
  EXPECT_EQ(app->TextOf("TokenCount_Text"), "QRB토큰 남은 수량 : 1500QRB");
  EXPECT_THAT(app->TextOf("AsOfNow_Text"), testing::EndsWith(" 기준"));
  EXPECT_EQ(app->TextOf("BatteryCount_Text"), "X 10");
  app->WaitFor("UsingBattery_Text");
  EXPECT_EQ(app->TextOf("UsingBattery_Text"), "( --3)");
  // Read before the tap, because the start itself lowers the count: 10 here becomes 7 once the
  // game is open.
  const uint32_t before = Batteries();
  app->Tap("Start_Btn");
  app->WaitUntil([] { return Scenes::CurrentName() == "PibboFindTokenScene"; });
  const auto sent = server.LastRequest("AI320");
  EXPECT_EQ(sent.Value("tk_prd_idx"), "0");
  EXPECT_EQ(sent.Value("st_prd_idx"), "0");
  EXPECT_EQ(sent.Value("st_no"), "12");
  EXPECT_EQ(Batteries(), before - 3);
  EXPECT_EQ(FindingTokenManager::FindingTokenGameData().MiningSessionID,
            server.Member()["token_game"]["id"].AsString());
}

// The server takes the batteries and its answer is lost on the way: each start is sent once, and the player is told
// to look.
TEST_F(TokenStartPopupsTest, AStartWhoseAnswerIsLostIsNeverSentAgain) {
  const int batteries = server.Member()["batteries"].AsInt();
  // With perform set, the server carries out the start and still answers 503, so it takes three
  // batteries without the client hearing of it.
  server.Fault("AI320", "status", 1, Json::Object({{"status", 503}, {"perform", true}}));
  OpenSpot();
  app->WaitFor("UIFixTokenPopUp");
  app->Tap("Start_Btn");
  app->WaitForText(ApiDataBase::START_UNSURE);
  // Waiting for idle gives a repeated request time to show up before the requests are counted.
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI320"), 1);
  EXPECT_EQ(server.Member()["batteries"].AsInt(), batteries - 3);
  app->Back();

  server.Fault("AI319", "status", 1, Json::Object({{"status", 503}, {"perform", true}}));
  UIRandomTokenPopUp::Open({.symbol = "QRB", .img = "", .min = 0.5, .max = 3, .status = 1, .symbol_url = ""});
  app->WaitFor("UIRandomTokenPopUp");
  app->Tap("Start_Btn");
  app->WaitForText(ApiDataBase::START_UNSURE);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI319"), 1);
  // Two starts at three batteries each: from 10 the server is down to 4.
  EXPECT_EQ(server.Member()["batteries"].AsInt(), batteries - 6);
  EXPECT_NE(Scenes::CurrentName(), "PibboFindTokenScene");

  // The player starts again: the server knows the start, and opens the game it took the batteries for.
  app->Back();
  UIRandomTokenPopUp::Open({.symbol = "QRB", .img = "", .min = 0.5, .max = 3, .status = 1, .symbol_url = ""});
  app->WaitFor("UIRandomTokenPopUp");
  app->Tap("Start_Btn");
  app->WaitUntil([] { return Scenes::CurrentName() == "PibboFindTokenScene"; });
  EXPECT_EQ(server.Count("AI319"), 2);
  // Still 6 and not 9: the second AI319 request resumes the paid game, so the requests go up while
  // the batteries stay.
  EXPECT_EQ(server.Member()["batteries"].AsInt(), batteries - 6);
  EXPECT_EQ(FindingTokenManager::FindingTokenGameData().MiningSessionID,
            server.Member()["token_game"]["id"].AsString());
}

// The TP and battery lines follow the player while the popup is open: TP grouped by threes, nothing for 0.
TEST_F(TokenStartPopupsTest, TheBalanceLinesFollowThePlayer) {
  OpenSpot();
  app->WaitFor("UIFixTokenPopUp");
  BatteryManager::Instance()->SetBatteryCount(7);
  // The 0 follows a filled line, which shows that the old text is cleared. The texts are read
  // straight after each change, so the popup has to update without waiting for a frame.
  const std::pair<uint64_t, const char*> points[] = {{1234567, "1,234,567"}, {0, ""}, {7, "7"}};
  for (const auto& [tp, text] : points) {
    PlayerInfo::GetInstnace()->SetHaveLeafletPoint(tp);
    EXPECT_EQ(app->TextOf("LPPoint_Text"), text) << tp;
    EXPECT_EQ(app->TextOf("BatteryCount_Text"), "X 7") << tp;
  }
}

TEST_F(TokenStartPopupsTest, ASpotStartWithTooFewBatteriesOnlyOffersMore) {
  // Two is one short of the three a start costs. The client has to notice this itself, as no
  // request may reach the server.
  BatteryManager::Instance()->SetBatteryCount(2);
  OpenSpot();
  app->WaitFor("UIFixTokenPopUp");
  app->Tap("Start_Btn");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI320"), 0);
  EXPECT_TRUE(app->Sees("UIFixTokenPopUp"));
  EXPECT_TRUE(app->Sees("UINoticePopUp"));
}

// A session that does not read is the command's unreadable answer: it is logged and the player is told that the start
// is unsure; nothing is spent here and the scene stays.
TEST_F(TokenStartPopupsTest, AnUnreadableSessionIsToldAsAnUnsureStartAndCostsNothing) {
  server.Reply("AI320", R"({"result": "ok", "data": "not a cipher", "is_coupon": 0})");
  OpenSpot();
  app->WaitFor("UIFixTokenPopUp");
  const uint32_t before = Batteries();
  const std::string scene = Scenes::CurrentName();
  app->Tap("Start_Btn");
  Confirm(ApiDataBase::START_UNSURE);
  EXPECT_TRUE(app->Logged("::Exception ApiData>Complete AI320"));
  app->Wait(1);
  EXPECT_EQ(Scenes::CurrentName(), scene);
  EXPECT_EQ(Batteries(), before);
  app->Back();
  app->WaitUntilGone("UIFixTokenPopUp");

  // A refusal with no_store is a clear answer, so the popup closes by itself, whereas after the
  // unsure start above it stayed until Back.
  server.Refuse("AI320", "no_store", "종료된 이벤트입니다.");
  OpenSpot();
  app->WaitFor("UIFixTokenPopUp");
  app->Tap("Start_Btn");
  Confirm("종료된 이벤트입니다.");
  EXPECT_FALSE(app->Sees("UIFixTokenPopUp"));
}

TEST_F(TokenStartPopupsTest, TheTutorialsAirdropGameIsFreeAndARefusalLetsThePlayerTryAgain) {
  // Both sides need the flag at 0: the client reads its own copy for the popup, and the server
  // keeps another for the member.
  PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.ar_token = 0;
  server.SeedMember(R"({"tutorial_status": {"ar_token": 0}})");
  server.Refuse("AI319", "error", "지금은 찾을 수 없는 토큰입니다.");
  UIRandomTokenPopUp::Open({.symbol = "QRB", .img = "", .min = 0.5, .max = 3, .status = 1, .symbol_url = ""});
  app->WaitFor("UIRandomTokenPopUp");
  EXPECT_FALSE(app->Sees("MonthlyTokenCount_Text"));
  app->Tap("Start_Btn");
  Confirm("지금은 찾을 수 없는 토큰입니다.");
  EXPECT_TRUE(app->CanTap("Start_Btn"));

  const uint32_t before = Batteries();
  app->Tap("Start_Btn");
  app->WaitUntil([] { return Scenes::CurrentName() == "PibboFindTokenScene"; });
  EXPECT_EQ(server.LastRequest("AI319").Value("tutorial_flag"), "1");
  EXPECT_EQ(Batteries(), before);
}

// The airdrop's picture comes from its address; an airdrop without one shows no other token's.
TEST_F(TokenStartPopupsTest, TheAirdropShowsThePictureAtItsAddressAndNoneWithout) {
  const auto& config = GlobalConfig::GetInstance()->Config;
  // ASSERT ends the test here, since calling front() on an empty list is undefined.
  ASSERT_TRUE(config && !config->airdropData.empty());
  UIRandomTokenPopUp::Open(config->airdropData.front());
  app->WaitFor("UIRandomTokenPopUp");
  const Ref<UrlPicture> picture = app->Find("Token_RawImg")->Require<UrlPicture>();
  app->WaitUntil([&] { return picture->GetTexture() != nullptr; }, 5);
  app->Back();
  app->WaitUntilGone("UIRandomTokenPopUp");
  // Opened after an airdrop whose picture had loaded, so that a texture left over from it would be
  // caught.
  UIRandomTokenPopUp::Open({.symbol = "TMQ", .img = "", .min = 1, .max = 2, .status = 1, .symbol_url = ""});
  app->WaitFor("UIRandomTokenPopUp");
  EXPECT_EQ(app->Find("Token_RawImg")->Require<UrlPicture>()->GetTexture(), nullptr);
}

TEST_F(TokenStartPopupsTest, ThePictureGuideShowsItsThreePicturesAndOnlyItsEndClosesIt) {
  const auto guide = ShowPopup<UIFindTokenSceneTutorialPopUp>();
  app->WaitFor("Slide_Btn");
  // The guide starts with one picture, two taps bring it to three, and the third tap closes it.
  EXPECT_EQ(guide->ImageCount(), 1);
  app->Back();
  app->Step();
  EXPECT_TRUE(app->Sees("Slide_Btn"));
  app->Tap("Slide_Btn");
  app->Tap("Slide_Btn");
  EXPECT_EQ(guide->ImageCount(), 3);
  // The key is still 0 on the last picture and turns 1 once the guide closes, so a guide left
  // halfway does not count as finished.
  EXPECT_EQ(Use<Settings>().GetInt(UIFindTokenSceneTutorialPopUp::KEY), 0);
  app->Tap("Slide_Btn");
  app->WaitUntilGone("Slide_Btn");
  EXPECT_EQ(Use<Settings>().GetInt(UIFindTokenSceneTutorialPopUp::KEY), 1);
}

TEST_F(TokenStartPopupsTest, AGuideWithoutATypeKeepsItsTemplatesTextsAndOnlyTheBackKeyClosesAGuide) {
  // NONE, and a number that names no guide at all.
  for (const auto type : {UIGuidePopUp::GUIDE_TYPE::NONE, static_cast<UIGuidePopUp::GUIDE_TYPE>(7)}) {
    // Neither value has texts of its own, so the title must be the template's both times.
    ShowPopup<UIGuidePopUp>({.Type = type});
    app->WaitFor("Title_Text");
    EXPECT_EQ(app->TextOf("Title_Text"), "AR 게임") << static_cast<int>(type);
    EXPECT_TRUE(app->Sees("Tip_Text"));
    HidePopup<UIGuidePopUp>();
    app->WaitUntilGone("Title_Text");
  }
  ShowPopup<UIGuidePopUp>({.Type = UIGuidePopUp::GUIDE_TYPE::BASKETBALL_TYPE});
  app->WaitFor("Title_Text");
  EXPECT_EQ(app->TextOf("Title_Text"), "농구");
  EXPECT_FALSE(app->Sees("Tip_Text"));
  // Its start leads nowhere, and only the back key closes it.
  EXPECT_FALSE(app->Sees("Close_Btn"));
  app->Tap("시작하기");
  app->Step();
  EXPECT_TRUE(app->Sees("Title_Text"));
  app->Back();
  app->WaitUntilGone("Title_Text");
}

}  // namespace
}  // namespace Trovi
