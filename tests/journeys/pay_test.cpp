/*
 * Drives the pay tab, the barcode popups, the token detail and the wallet page by taps and typed
 * text, against a sandbox server that keeps the member's record and a log of requests. Each test
 * seeds or patches the sandbox first, then opens a screen, and compares what the screen shows with
 * what the sandbox holds or was asked. Log checks count from the last ClearLog, so where that call
 * stands decides which requests are counted. Expected balances follow from a start of 12,500
 * points and 1250.5 QRB.
 */
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

#include <gmock/gmock.h>

#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "main/shell/ui_main_page_manager.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "net/images/snapshot_download_manager.h"
#include "support/app/app_test.h"
#include "support/oath_code.h"
#include "support/screen_barcode.h"
#include "wallet/page/ui_barcode_popup.h"
#include "wallet/page/ui_qrb_pay_barcode_popup.h"
#include "wallet/page/ui_wallet_info_popup.h"
#include "wallet/page/wallet_page.h"

namespace Trovi {
namespace {

using testing::Contains;
using testing::ElementsAre;

// A screen as wide as the canvas, so that the barcode's pixels are drawn whole, as on a phone.
class Pay : public testing::Test, public AppRig, public Tracked {
 protected:
  Pay() : AppRig(Driver::Options{.screenSize = {720, 1440}}) {}

  void OpenPayTab() {
    StartAtHome();
    // Written after the start and before the tap, the same order that the exchange test keeps when
    // it opens this tab by hand.
    PlayerInfo::GetInstnace()->TutorialStartDic[TUTORIAL_SCENE::MainScene] = 1;
    app->Tap("QRBPay_Toggle");
    app->WaitFor("CardPanel");
    app->WaitForIdle();
  }

  // The wallet page, over the main scene's pages, as the gallery shows it.
  static Ref<WalletPage> OpenWalletPage() {
    const auto page = SceneObject::Instantiate(PathManager::UI_MAINPAGE_PREAFAB_PATH + "Wallet_Page",
                                               UIMainPageManager::Instance()->PageParent)
                          ->Require<WalletPage>();
    // Init comes once, before the first Enter. Enter is what asks for the token list, so a test
    // may call it again on the same page to stand for another visit.
    page->Init();
    page->Enter();
    return page;
  }

  // The numbers of the barcodes that the sandbox issued, oldest first.
  std::vector<std::string> Issued() const {
    // The reply stays in a local for the whole loop, so whatever Items() refers into outlives the
    // iteration. A member with no barcodes gives an empty vector, so back() needs a size check
    // first.
    std::vector<std::string> numbers;
    const Json member = server.Member();
    for (const Json& barcode : member["payment_barcodes"].Items()) numbers.push_back(barcode["number"].AsString());
    return numbers;
  }
};

// "2026-12": the month in Seoul, as the sandbox counts the coupons bought in it.
std::string SeoulMonth(int64_t moment) {
  // Seoul is nine hours ahead of UTC all year, so shifting the moment by 32,400 s lets gmtime_r
  // give Seoul's calendar whatever the machine's time zone. 15:00 UTC on 30 November 2026 becomes
  // midnight on 1 December, hence "2026-12".
  const std::time_t seoul = moment + 9 * 3600;
  std::tm parts{};
  gmtime_r(&seoul, &parts);
  char text[16];
  // strftime returns the number of characters written, 7 for "2026-12", which becomes the string's
  // length; the buffer's 16 bytes leave room for the terminator.
  return {text, std::strftime(text, sizeof text, "%Y-%m", &parts)};
}

TEST_F(Pay, ThePayTabShowsTheBalanceCouponsBannersAndCards) {
  // Doubled braces come out of Format as single ones, and {0} takes the month. The month has to be
  // the sandbox's current one for the bought coupon to count against this month's allowance.
  server.SeedMember(Format(R"({{"coupon_month": {{"month": "{0}", "bought": 1}}}})", SeoulMonth(server.Now())));
  OpenPayTab();
  EXPECT_EQ(app->TextOf("LPPoint_Text"), "12,500");
  EXPECT_EQ(app->TextOf("AvailableBuyCouponCount_Text"), "1") << "grade 2 allows two a month, and one is bought";
  EXPECT_EQ(app->TextOf("BannerCount_Text"), "1/5");
  EXPECT_TRUE(app->SeesText("QRB 통합 바코드"));
  app->Shot("pay-page");

  // A balance of nothing shows no digits, and a new balance shows without reopening the page.
  PlayerInfo::GetInstnace()->MyInfo().monthly_buy_coupon_count = 7;
  PlayerInfo::GetInstnace()->SetHaveLeafletPoint(0);
  EXPECT_EQ(app->TextOf("LPPoint_Text"), "");
  // Two allowed less seven bought would be -5; the text stops at 0.
  EXPECT_EQ(app->TextOf("AvailableBuyCouponCount_Text"), "0") << "never fewer than none";

  app->Tap("CouponPlus_Btn");
  app->WaitForText("월간 구매권은 계정 레벨 보상을 통해 획득할 수 있습니다.");
  app->Tap("레벨업 안내");
  app->WaitFor("UIVipInfoPopUp");
}

TEST_F(Pay, APaymentBarcodeReadsBackAsItsNumberAndIsRenewedAfterThreeMinutes) {
  OpenPayTab();
  app->Tap("Card_Btn");
  // The countdown starts at 180 s, so the first text to wait for is one second down, 179 s, or 02
  // : 59.
  app->WaitForText("유효시간 : 02 : 59");
  const auto popup = FindOpenPopup<UIQRBPayBarcodePopUp>();
  // Opening the popup asks for one barcode and no more. The size is asserted because back() on an
  // empty vector is undefined.
  ASSERT_THAT(Issued(), testing::SizeIs(1));
  EXPECT_EQ(server.LastRequest("AI606").Value("shop_type"), "1");
  EXPECT_EQ(popup->BarcodeNumber(), Issued().back());
  EXPECT_EQ(app->TextOf("BarcodeNumber_Text"), Issued().back());
  // The number is checked in three places: in the popup, in the text under the barcode, and as
  // read back from the drawn picture. A wrong drawing would pass the first two.
  EXPECT_EQ(BarcodeOnScreen(), Issued().back());
  // The card's stores are listed, each with its logo.
  const auto cells =
      app->Find("EnableStore_List")->GetComponent<RecyclingList>()->VisibleCells<UIQRBPayEnableStoreCell>();
  const auto morning =
      std::ranges::find_if(cells, [](const auto& cell) { return cell->Store().store_name == "모닝브루"; });
  // An assertion and not an expectation, since the wait below dereferences the iterator. The logo
  // comes by its own download, so the cell can be listed before its texture is there.
  ASSERT_NE(morning, cells.end());
  app->WaitUntil([&] { return (*morning)->Object()->Find<RawImage>("Store_RawImg")->GetTexture() != nullptr; });
  EXPECT_EQ(app->TextOf("DisableStore_Text"), "주류, 담배, 상품권");
  app->Shot("pay-barcode");

  // The refresh button gives a new barcode its full three minutes.
  app->Wait(100);
  // 179 s less the 100 s waited leaves 79 s, shown as 01 : 19.
  EXPECT_TRUE(app->SeesText("유효시간 : 01 : 19"));
  app->Tap("Refresh_Btn");
  app->WaitForIdle();
  ASSERT_THAT(Issued(), testing::SizeIs(2));
  EXPECT_EQ(BarcodeOnScreen(), Issued().back());
  EXPECT_TRUE(app->SeesText("유효시간 : 02 : 59"));

  // At 180 s it runs out, and closing the notice closes the barcode after asking for the balance.
  app->Wait(181);
  EXPECT_TRUE(app->SeesText("만료됨"));
  // Cleared after the expiry and before the notice is closed, so the one code left in the log,
  // AI608, can only come from the closing.
  server.ClearLog();
  Confirm("바코드 시간이 만료되었습니다.");
  app->WaitUntilGone("UIQRBPayBarcodePopUp");
  app->WaitForIdle();
  EXPECT_THAT(server.Codes(), ElementsAre("AI608"));
}

TEST_F(Pay, ADamagedBarcodeIsRefusedWithANoticeAndNoCountdown) {
  OpenPayTab();
  // In place before the card is tapped, because the popup asks for its barcode as it opens.
  server.PatchReply("AI606", R"({"barcode": "bm90IGEgc2VhbGVkIG51bWJlcg=="})");
  app->Tap("Card_Btn");
  Confirm("바코드를 읽지 못했습니다.");
  const auto popup = FindOpenPopup<UIQRBPayBarcodePopUp>();
  // The popup stays open after this notice, unlike after the error reply further down, so its
  // state can be looked at: no countdown, no texture, nothing to read on the screen.
  EXPECT_FALSE(popup->Countdown().IsRunning());
  EXPECT_EQ(popup->Child<RawImage>("Barcode_RawImg")->GetTexture(), nullptr);
  EXPECT_EQ(BarcodeOnScreen(), "");
  // The countdown can be set going without a barcode.
  popup->ShowTestBarcode();
  app->WaitForText("유효시간 : 02 : 59");

  // An error reply shows the server's words, and its button closes every popup.
  server.Refuse("AI606", "error", "지금은 바코드를 만들 수 없습니다.");
  app->Tap("Refresh_Btn");
  Confirm("지금은 바코드를 만들 수 없습니다.");
  app->WaitUntilGone("UIQRBPayBarcodePopUp");
}

// A store logo that arrives after the popup has gone finds no one waiting, and keeps no reference.
TEST_F(Pay, StoreLogosAreGivenBackWhenThePopupGoes) {
  SignIn();
  // Sums the references held on store logos alone; other pictures in the pull list are passed over
  // by their path. The list is looked up anew at each call, so the result follows the popup as it
  // opens and closes.
  const auto refs = [&] {
    int held = 0;
    for (const auto& [url, pulled] : SnapShotDownloadManager::OfScene()->PullList()) {
      if (url.find("/pictures/store/") != std::string::npos) held += pulled.RefCount;
    }
    return held;
  };
  auto& param = UIQRBPayBarcodePopUp::Param();
  param.CardType = 0;
  ShowPopup<UIQRBPayBarcodePopUp>(param);
  // Waits until the three logos are held, so that the later 0 shows references given back and not
  // downloads that had yet to begin.
  app->WaitUntil([&] { return refs() == 3; });

  app->Tap("Back_Btn");
  app->WaitUntilGone("UIQRBPayBarcodePopUp");
  EXPECT_EQ(refs(), 0);

  server.Delay("/pictures/", 1500, Sandbox::kAlways);
  // Forgets the logos already pulled, so the second opening has to fetch them again, now with 1.5
  // s of delay. Three steps later the popup is closed while they are still on their way.
  SnapShotDownloadManager::OfScene()->PullList().clear();
  ShowPopup<UIQRBPayBarcodePopUp>(param);
  app->Step(3);
  app->Tap("Back_Btn");
  app->WaitUntilGone("UIQRBPayBarcodePopUp");
  // refs() is 0 on an empty list too, so the last check would prove nothing until the list holds
  // an entry again.
  ASSERT_TRUE(app->WaitInRealTime([&] { return !SnapShotDownloadManager::OfScene()->PullList().empty(); }, 60));
  app->Wait(1);
  EXPECT_EQ(refs(), 0);
}

TEST_F(Pay, TheOlderBarcodePopupRunsOnFromTheTimeLeftAndChargesACodeEscapedOnce) {
  SignIn();
  UIBarcodePopUp::Open();
  app->WaitForText("12,500 LP");
  app->Tap("Gs25Barcode_Btn");
  app->WaitForText("GS25 전용바코드");
  app->WaitForText("유효시간 : 02 : 59");
  EXPECT_EQ(server.LastRequest("AI606").Value("shop_type"), "2");
  EXPECT_EQ(app->TextOf("Title_Text"), "GS25 전용바코드");
  EXPECT_EQ(BarcodeOnScreen(), FindOpenPopup<UIBarcodePopUp>()->BarcodeNumber());

  // A second barcode asked for while one shows goes on from what the first had left; once the barcode is closed, the
  // next starts at 180 s.
  app->Wait(120);
  // The old number is kept before the new request, as a changed number is the sign that the second
  // barcode has come.
  const std::string first = FindOpenPopup<UIBarcodePopUp>()->BarcodeNumber();
  FindOpenPopup<UIBarcodePopUp>()->RequestBarcode(UIBarcodePopUp::BARCODE_TYPE::Common);
  app->WaitUntil([&] { return FindOpenPopup<UIBarcodePopUp>()->BarcodeNumber() != first; });
  app->Step();
  // 180 s less the 120 s waited leaves 60 s, and the first second of those gives 00 : 59. A
  // countdown begun anew would show 02 : 59.
  EXPECT_TRUE(app->SeesText("유효시간 : 00 : 59"));
  EXPECT_EQ(server.LastRequest("AI606").Value("shop_type"), "1");
  EXPECT_EQ(app->TextOf("Title_Text"), "QRB 통합바코드");
  EXPECT_EQ(BarcodeOnScreen(), FindOpenPopup<UIBarcodePopUp>()->BarcodeNumber());
  app->Tap("BarcodeClose_Btn");
  app->Tap("CommonBarcode_Btn");
  app->WaitUntil([&] { return app->Sees("BarcodePanel"); });
  app->Step();
  EXPECT_TRUE(app->SeesText("유효시간 : 02 : 59"));
  app->Tap("BarcodeClose_Btn");

  app->Tap("ShowAvailableStore_Btn");
  EXPECT_THAT(phone.browser->opened, testing::ElementsAre(server.Url() + "/app/store_list.html"));

  app->Tap("QRBGiftCard_Btn");
  // Both & and = have a meaning in a form body. Sent unescaped, the code would arrive as "A";
  // escaped twice, as "A%26B%3D1".
  app->Type("PromotionCode_InputField", "A&B=1");
  app->Tap("충전하기");
  app->WaitForText("1,200TP가");
  const SeenRequest charge = server.LastRequest("AI609");
  EXPECT_EQ(charge.Value("code"), "A&B=1");
  EXPECT_EQ(charge.code, "AI609");
  // 12,500 and the 1,200 charged make 13,700.
  EXPECT_TRUE(app->SeesText("13,700 LP"));
  app->Tap("확인");

  // A code used once is refused, and the balance stays.
  app->Tap("QRBGiftCard_Btn");
  app->Type("PromotionCode_InputField", "A&B=1");
  app->Tap("충전하기");
  Confirm("이미 사용한 프로모션 코드입니다.");
  // The panel stays open after a refusal, which lets the next code be typed without opening it
  // again.
  EXPECT_TRUE(app->Sees("PromotionPanel"));
  EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), 13700u);

  // A long code goes whole, as typed.
  const std::string longCode = "TROVI-SPRING-2027-EVENT-PROMOTION-CODE-0001";
  app->Type("PromotionCode_InputField", longCode);
  app->Tap("충전하기");
  Confirm("등록되지 않은 프로모션 코드입니다.");
  // Equality over all 43 characters catches a length limit as well as any remnant of the code
  // typed before.
  EXPECT_EQ(server.LastRequest("AI609").Value("code"), longCode);
}

TEST_F(Pay, ATokensHistoryListsItsMovementsFromTheLedger) {
  server.SeedMember(R"({"wallet_address": "0x00aa11bb22cc33dd44ee55ff66778899aabbccdd"})");
  SignIn();
  // Deposited before the detail opens, so its first request for the history already finds the
  // movement.
  server.Control("POST", "deposit", Json::Parse(R"({"symbol": "QRB", "amount": "50.25"})"));
  UIWalletInfoPopUp::Open("QRB", UIWalletInfoPopUp::STATUS_TYPE::IN_USE_TYPE, "");
  app->WaitForText("+50.25");
  // 1250.5 and 50.25 make 1300.75, with no digit lost to rounding.
  EXPECT_EQ(app->TextOf("TokenCount_Text"), "1300.75 QRB\n보유 수량");
  EXPECT_EQ(server.LastRequest("AI601").Value("list_type"), "1");
  EXPECT_EQ(server.LastRequest("AI601").Value("limit"), "20");

  // Copying puts the address on the clipboard.
  app->Tap("CopyAddress_Btn");
  Confirm("클립 보드에 복사 되었습니다 !");
  EXPECT_EQ(phone.clipboard->text, "0x00aa11bb22cc33dd44ee55ff66778899aabbccdd");

  // Nothing went out, so the withdrawals tab is empty; the deposit shows its detail.
  app->Tap("WithDraw_Toggle");
  app->WaitFor("Empty_Obj");
  EXPECT_EQ(server.LastRequest("AI601").Value("list_type"), "3");
  app->Tap("Deposit_Toggle");
  app->WaitForText("+50.25");
  app->Tap("+50.25");
  app->WaitForText("50.25QRB");
  EXPECT_TRUE(app->SeesText("0x00aa11bb22cc33dd44ee55ff66778899aabbccdd"));
}

TEST_F(Pay, ATokensHistoryComesAPageAtATimeAsItIsScrolled) {
  SignIn();
  // Amounts 1 to 25 make each row's text tell its place. The newest comes first, so the first page
  // of 20 runs from +25 to +6 and the second from +5 to +1.
  for (int deposit = 1; deposit <= 25; ++deposit) {
    server.Control("POST", "deposit", Json::Parse(Format(R"({{"symbol": "TMQ", "amount": "{0}"}})", deposit)));
  }
  server.ClearLog();
  const auto popup = UIWalletInfoPopUp::Open("TMQ", UIWalletInfoPopUp::STATUS_TYPE::IN_USE_TYPE, "");
  app->WaitForText("+25");
  EXPECT_EQ(popup->HistoryList().size(), 20u);
  // +6 is the last row of the first page; reaching it is what brings the second.
  app->ScrollTo("History_List", "+6");
  app->WaitUntil([&] { return popup->HistoryList().size() == 25; });
  app->WaitForIdle();
  const std::vector<SeenRequest> pages = server.Requests("AI601");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].Value("end_cursor"), "");
  EXPECT_EQ(pages[1].Value("end_cursor"), "5");
  EXPECT_EQ(popup->HistoryList().back().amount, "+1");

  // The last page says there is no more, so reaching its end asks for nothing.
  app->ScrollTo("History_List", "+1");
  app->WaitForIdle();
  // Counted only after the app is idle, so that a third request would have had time to be sent.
  EXPECT_EQ(server.Count("AI601"), 2);
}

// An exchange started from the token detail moves the tokens once, and the open detail shows the new balance and the
// movement; the pay tab shows the points.
TEST_F(Pay, AnExchangeFromTheTokenDetailShowsInItsHistoryAndOnThePayTab) {
  server.SeedMember(R"({"wallet_address": "0x00aa11bb22cc33dd44ee55ff66778899aabbccdd"})");
  server.SetClock(server.Now(), true);
  StartAtHome();
  // The sandbox makes the secret on POST and gives it on GET. The app is told separately that a
  // key exists; without that flag the exchange offers to register one, as the wallet page test
  // shows.
  server.Control("POST", "otp", Json::Object());
  const std::string secret = server.Control("GET", "otp")["secret"].AsString();
  PlayerInfo::GetInstnace()->SetHasOTPKey(true);

  const auto detail = UIWalletInfoPopUp::Open("QRB", UIWalletInfoPopUp::STATUS_TYPE::IN_USE_TYPE, "");
  app->WaitForText("1250.5 QRB");
  app->Tap("ExchangePoint_Btn");
  app->WaitFor("1QRB = 120TP");
  app->Type("Exchange_InputField", "10");
  app->Tap("Next_Btn");
  app->Type("Password_InputField", "trovi1234!");
  app->Tap("OK_Btn");
  // Computed from the sandbox's clock right before typing, since a time-based code holds only for
  // a short window.
  app->Type("Code_InputField", OathCode(secret, server.Now()));
  app->Tap("교환하기");
  Confirm("교환 완료");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI752"), 1);
  // 1250.5 less 10; a second exchange would leave 1230.5.
  EXPECT_EQ(server.Member()["tokens"]["QRB"].AsString(), "1240.5");

  ASSERT_TRUE(FindOpenPopup<UIWalletInfoPopUp>()) << "the detail stays open under the wizard";
  app->WaitForText("1240.5 QRB");
  // front() on an empty list is undefined, so the test ends here if no movement has come.
  ASSERT_FALSE(detail->HistoryList().empty());
  EXPECT_EQ(detail->HistoryList().front().type, "exchange");
  EXPECT_EQ(detail->HistoryList().front().amount, "-10");

  detail->Close();
  app->WaitUntilGone("UIWalletInfoPopUp");
  PlayerInfo::GetInstnace()->TutorialStartDic[TUTORIAL_SCENE::MainScene] = 1;
  app->Tap("QRBPay_Toggle");
  app->WaitFor("CardPanel");
  // Ten QRB at 120 give 1,200. The balance rises by 1,320, a tenth more, in line with the
  // bonus_rate of 10 that the wallet page test puts in its reply.
  EXPECT_EQ(app->TextOf("LPPoint_Text"), "13,820");
}

TEST_F(Pay, TheWalletPageMakesAWalletAndThenListsItsTokens) {
  StartAtHome();
  server.ClearLog();
  const auto page = OpenWalletPage();
  EXPECT_EQ(page->CurState(), WalletPage::WALLET_STATE_TYPE::CREATE_TYPE);
  app->Tap("Create_Btn");
  Confirm("전자 지갑이 만들어졌습니다.");
  app->WaitForText("1250.5");
  EXPECT_EQ(page->CurState(), WalletPage::WALLET_STATE_TYPE::LIST_TYPE);
  // A superset, because the page may ask for other things as well; the creation and the list are
  // the two that must be there.
  EXPECT_THAT(server.Codes(), testing::IsSupersetOf({"AI600", "AI603"}));
  EXPECT_EQ(server.Member()["wallet_address"].AsString(), PlayerInfo::GetInstnace()->_s_walletAddress());

  // Every entry asks for the list again.
  server.ClearLog();
  page->Enter();
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI603"), 1);
}

TEST_F(Pay, TheWalletPageCutsPricesAsDecimalsAndOpensOnlyWebAddresses) {
  server.SeedMember(R"({"wallet_address": "0x00aa11bb22cc33dd44ee55ff66778899aabbccdd"})");
  StartAtHome();
  // The raw string needs its own delimiter: the homepage value contains a parenthesis followed by
  // a quote, which would end a plain one early. The patch precedes the page because Enter fetches
  // the list.
  server.PatchReply("AI603", R"json({"wallet_data": [
    {"market_price": {"current": "0.53", "high": "45000123", "low": "0.129"}, "status": 1,
     "token_list": {"token_name": "QRB", "token_count": "1250.5", "bonus_rate": 10, "exchange_rate": 120,
       "exchange_token_to_lp_limit": 1000, "exchange_token_to_lp_daily_limit": 5000, "token_image": "",
       "homepage": "javascript:alert(1)", "kakao_url": "https://open.example/qrb", "symbol_name_kr": "큐알비",
       "symbol_name_en": "QRB", "withdraw_commission_symbol": "QRB", "withdraw_commission": "5",
       "minimum_withdraw_amount": "100"}},
    {"market_price": {"current": "1", "high": "2", "low": "0.5"}, "status": 3,
     "token_list": {"token_name": "TMQ", "token_count": "0", "bonus_rate": 5, "exchange_rate": 40,
       "exchange_token_to_lp_limit": 1000, "exchange_token_to_lp_daily_limit": 5000, "token_image": "",
       "homepage": "", "kakao_url": "", "symbol_name_kr": "티엠큐", "symbol_name_en": "TMQ",
       "withdraw_commission_symbol": "TMQ", "withdraw_commission": "10", "minimum_withdraw_amount": "50"}}]})json");
  OpenWalletPage();
  app->WaitForText("1250.5");
  const auto list = app->Find("WalletList")->GetComponent<RecyclingList>();
  const auto qrb = list->CellAt<UIWalletCell>(0);
  const auto tmq = list->CellAt<UIWalletCell>(1);
  // Looks inside the given cell, as both cells have children of the same names.
  const auto shown = [](const Ref<UIWalletCell>& cell, std::string_view name) {
    return cell->Child<Text>(name)->Value();
  };
  EXPECT_EQ(shown(qrb, "Current_Text"), "0.53");
  EXPECT_EQ(shown(qrb, "Upper_Text"), "45000123");
  // 0.129 is cut to 0.12; rounding would show 0.13.
  EXPECT_EQ(shown(qrb, "Lower_Text"), "0.12");
  // A status of 3 replaces the prices with the maintenance text, though the reply does carry
  // prices, and the exchange button stays active.
  EXPECT_EQ(shown(tmq, "Current_Text"), "점검중");
  EXPECT_EQ(shown(tmq, "Upper_Text"), "점검중");
  EXPECT_TRUE(tmq->Child("Exchange_Btn")->ActiveInHierarchy());

  app->Tap(qrb->Child("Title_Btn"));
  app->Tap(qrb->Child("Kakao_Btn"));
  // Both buttons were tapped, yet one address was opened: the homepage, a javascript: address,
  // never reached the browser.
  EXPECT_THAT(phone.browser->opened, ElementsAre("https://open.example/qrb"));

  // No one-time password yet: the exchange offers to register one.
  app->Tap(qrb->Child("Exchange_Btn"));
  Confirm("OTP를 등록해 주세요.");
  app->WaitFor("UIWalletOTPSettingPopUp");
  app->Back();
  app->WaitUntilGone("UIWalletOTPSettingPopUp");
  app->Tap(qrb->Child("More_Btn"));
  app->WaitFor("UIWalletInfoPopUp");
  app->WaitForText("총 교환 한도는 1000QRB입니다");
  app->WaitForIdle();  // every request of the popup is answered: the back key is not for the busy popup
  app->Back();
  app->WaitUntilGone("UIWalletInfoPopUp");

  app->Tap("UsingBarcode_Btn");
  app->WaitFor("UIBarcodePopUp");
  app->Back();
  app->WaitUntilGone("UIBarcodePopUp");
  app->Tap("Staking_Btn");
  app->WaitFor("UIStakingMainPopUp");
}

}  // namespace
}  // namespace Trovi
