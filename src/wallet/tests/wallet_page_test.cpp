#include "wallet/page/wallet_page.h"

#include <algorithm>
#include <string>
#include <tuple>

#include <gmock/gmock.h>

#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "main/events/event_banner_manager.h"
#include "main/shell/ui_main_page_manager.h"
#include "net/images/snapshot_download_manager.h"
#include "net/request_cipher.h"
#include "platform/clipboard.h"
#include "platform/settings.h"
#include "shop/boxes/ui_lp_usage_history_popup.h"
#include "support/app/app_test.h"
#include "support/driver.h"
#include "support/scripted_phone.h"
#include "wallet/page/payment_barcode.h"
#include "wallet/page/ui_barcode_popup.h"
#include "wallet/page/ui_qrb_pay_barcode_popup.h"
#include "wallet/page/ui_qrb_pay_page.h"
#include "wallet/page/ui_wallet_deposit_popup.h"
#include "wallet/page/ui_wallet_history_cell.h"
#include "wallet/page/ui_wallet_history_detail_popup.h"
#include "wallet/page/ui_wallet_info_popup.h"
#include "wallet/page/ui_wallet_page_tutorial_popup.h"
#include "wallet/page/wallet_amounts.h"
#include "wallet/wizards/exchange/ui_wallet_lp_exchange_popup.h"
#include "wallet/wizards/withdraw/ui_wallet_withdraw_popup.h"

namespace Trovi {
namespace {

using HISTORY_TYPE = UIWalletHistoryDetailPopUp::HISTORY_TYPE;
using testing::ElementsAre;

// Single precision would give 0.52 for 0.53, 45000124 for 45000123, and round where these cut.
TEST(WalletAmounts, PricesAreCutAsDecimalsToTwoPlaces) {
  const std::vector<std::pair<std::string, std::string>> cases = {{"0.53", "0.53"},
                                                                  {"45000123", "45000123"},
                                                                  {"1234.5678", "1234.56"},
                                                                  {"99.999", "99.99"},
                                                                  {"1500", "1500"},
                                                                  {"0.129", "0.12"},
                                                                  {"1500.00", "1500"},
                                                                  {"-1.239", "-1.23"},
                                                                  {"0.001", "0"},
                                                                  {"007.50", "7.5"},
                                                                  {".5", "0.5"},
                                                                  {"1e3", "1e3"},
                                                                  {"점검", "점검"},
                                                                  {"", ""},
                                                                  {"1.2.3", "1.2.3"},
                                                                  {"123456789012345678.99", "123456789012345678.99"}};
  for (const auto& [price, shown] : cases) EXPECT_EQ(TruncatedPrice(price, 2), shown) << price;
}

TEST(WalletAmounts, TokenDetailPricesAreCutToThreePlacesThenGroupedWithOneDecimal) {
  const std::vector<std::pair<std::string, std::string>> cases = {{"45000123", "45,000,123"},
                                                                  {"1234.5678", "1,234.6"},
                                                                  {"0", ""},
                                                                  {"0.04", ""},
                                                                  {"0.05", ".1"},
                                                                  {"0.129", ".1"},
                                                                  {"999.96", "1,000"},
                                                                  {"12.3449", "12.3"},
                                                                  {"12.35", "12.4"},
                                                                  {"100", "100"},
                                                                  {"-1234.56", "-1,234.6"},
                                                                  {"abc", "abc"}};
  for (const auto& [price, shown] : cases) EXPECT_EQ(GroupedPrice(price), shown) << price;
}

TEST(WalletAmounts, ABalanceOfZeroShowsNoDigits) {
  EXPECT_EQ(BalanceText(0), "");
  EXPECT_EQ(BalanceText(999), "999");
  EXPECT_EQ(BalanceText(1234567), "1,234,567");
}

TEST(PaymentBarcode, TheTimeLeftShowsWholeMinutesAndSeconds) {
  const std::vector<std::pair<double, std::string>> cases = {{179.98, "02 : 59"}, {120.4, "02 : 00"},
                                                             {119.6, "01 : 59"},  {60, "01 : 00"},
                                                             {59.9, "00 : 59"},   {0.3, "00 : 00"}};
  for (const auto& [left, shown] : cases) EXPECT_EQ(PaymentBarcode::TimeLeftText(left), "유효시간 : " + shown) << left;
}

// A barcode that comes runs on from the time left; only a stop or an expiry gives the full time again.
TEST(PaymentBarcode, TheCountRunsOnFromTheTimeLeftAndExpiryStopsIt) {
  BarcodeCountdown countdown;
  EXPECT_FALSE(countdown.Tick(1));
  EXPECT_DOUBLE_EQ(countdown.SecondsLeft(), 180);
  countdown.Resume();
  EXPECT_FALSE(countdown.Tick(150));
  countdown.Resume();
  EXPECT_DOUBLE_EQ(countdown.SecondsLeft(), 30);
  countdown.Stop();
  EXPECT_DOUBLE_EQ(countdown.SecondsLeft(), 180);
  countdown.Resume();
  EXPECT_FALSE(countdown.Tick(179.5));
  EXPECT_TRUE(countdown.Tick(0.5));
  EXPECT_FALSE(countdown.IsRunning());
  EXPECT_DOUBLE_EQ(countdown.SecondsLeft(), 180);
}

// With the phone's configuration, whose pass phrase the cipher takes.
class SealedBarcode : public testing::Test {
 protected:
  Driver driver;
  ScriptedPhone phone;
};

TEST_F(SealedBarcode, DeciphersIntoItsNumberAndBarsOrGivesNothingWhenDamaged) {
  const std::optional<PaymentBarcode> barcode =
      PaymentBarcode::Read(RequestCipher::EncryptedString("1234567890123456"));
  ASSERT_TRUE(barcode);
  EXPECT_EQ(barcode->number, "1234567890123456");
  EXPECT_EQ(barcode->picture->Width(), PaymentBarcode::kSize);

  EXPECT_FALSE(PaymentBarcode::Read("not base64 at all"));
  EXPECT_FALSE(PaymentBarcode::Read("bm90IGEgc2VhbGVkIG51bWJlcg=="));  // Base64, but of no cipher text
  EXPECT_FALSE(PaymentBarcode::Read(""));
  EXPECT_FALSE(PaymentBarcode::Read(RequestCipher::EncryptedString("")));  // no number to draw
}

TEST(WalletHistory, EachKindHasItsIconAndLayout) {
  struct Case {
    std::string type;
    std::string icon;
    HISTORY_TYPE layout;
  };
  const std::vector<Case> cases = {{"deposit", "ico_deposit_2", HISTORY_TYPE::Deposit_Info},
                                   {"admin", "ico_deposit_2", HISTORY_TYPE::Deposit_Info},
                                   {"withdraw", "ico_withdraw_2", HISTORY_TYPE::WithDraw_Info},
                                   {"mining", "ico_Find Token", HISTORY_TYPE::Mining_Info},
                                   {"randombox", "ico_Random box_2", HISTORY_TYPE::RandomBox_Info},
                                   {"exchange", "ico_exchange_2", HISTORY_TYPE::Change_Info},
                                   {"airdrop", "", HISTORY_TYPE::WithDraw_Info}};
  for (const Case& each : cases) {
    EXPECT_EQ(UIWalletHistoryCell::GetSpriteName(each.type), each.icon) << each.type;
    EXPECT_EQ(UIWalletHistoryDetailPopUp::GetHistoryType(each.type), each.layout) << each.type;
  }
  EXPECT_EQ(UIWalletHistoryCell::GetSpriteName("failed"), "ico_fail");
}

// A transaction's detail shows the one layout of its kind, filled from the reply, and keeps the other five hidden.
TEST_F(AppTest, ATransactionDetailShowsOnlyTheLayoutOfItsKind) {
  SignIn();
  const std::vector<std::pair<std::string, std::string>> kinds = {
      {"deposit", "Deposit_Info"},     {"admin", "Deposit_Info"},   {"mining", "Mining_Info"},
      {"randombox", "RandomBox_Info"}, {"exchange", "Change_Info"}, {"airdrop", "WithDraw_Info"}};
  for (const auto& [type, layout] : kinds) {
    server.Reply("AI604", R"({"result": "ok", "result_text": "", "data": {"coin_symbol": "QRB", "amount": "1500",
      "to_address": "0xto", "user_from_address": "0xfrom", "commission": "5", "memo": "thanks", "type": ")" +
                              type + R"("}})");
    auto& param = UIWalletHistoryDetailPopUp::Param();
    param.TransactionID = 7;
    const auto popup = ShowPopup<UIWalletHistoryDetailPopUp>(param);
    app->WaitForIdle();
    std::vector<std::string> shown;
    for (int kind = 0; kind < static_cast<int>(HISTORY_TYPE::Max_Type); ++kind) {
      const std::string name = EnumName(static_cast<HISTORY_TYPE>(kind));
      if (popup->Child(name)->ActiveSelf()) shown.push_back(name);
    }
    EXPECT_THAT(shown, ElementsAre(layout)) << type;
    EXPECT_THAT(app->TextOf(layout + "/Count_Img"), testing::EndsWith("\n1500QRB")) << type;
    EXPECT_THAT(app->TextOf(layout + "/Memo_Img"), testing::EndsWith("\nthanks")) << type;
    popup->Close();
    app->WaitUntilGone(layout);
  }
  EXPECT_EQ(server.LastRequest("AI604").Value("transaction_id"), "7");
}

TEST_F(AppTest, TheDepositAddressIsCopiedAndSharedAsItStands) {
  SignIn();
  PlayerInfo::GetInstnace()->MakeWalletInfo("0x4c1d0e8b2a7f93c6d5e4f1a2b3c4d5e6f7a8b9c0");
  ShowPopup<UIWalletDepositPopUp>();
  app->WaitForText("0x4c1d0e8b2a7f93c6d5e4f1a2b3c4d5e6f7a8b9c0");
  app->Tap("Copy_Btn");
  Confirm("클립 보드에 복사 되었습니다 !");
  EXPECT_EQ(phone.clipboard->text, "0x4c1d0e8b2a7f93c6d5e4f1a2b3c4d5e6f7a8b9c0");

  phone.clipboard->text.clear();
  app->Tap("AddressCopy_Btn");
  Confirm("클립 보드에 복사 되었습니다 !");
  EXPECT_EQ(phone.clipboard->text, "0x4c1d0e8b2a7f93c6d5e4f1a2b3c4d5e6f7a8b9c0");

  app->Tap("AddressExport_Btn");
  ASSERT_EQ(phone.application->intents.size(), 1u);
  const Json shared = Json::Parse(phone.application->intents[0].data);
  EXPECT_EQ(phone.application->intents[0].action, "android.intent.action.SEND");
  EXPECT_EQ(shared["android.intent.extra.SUBJECT"].AsString(), "지갑 주소 내보내기");
  EXPECT_EQ(shared["android.intent.extra.TEXT"].AsString(), "0x4c1d0e8b2a7f93c6d5e4f1a2b3c4d5e6f7a8b9c0");

  app->Tap("Close_Btn");
  app->WaitUntilGone("AddressBack_Img");
}

// A member without a wallet sees no address, and copying it leaves nothing of an earlier copy on the clipboard.
TEST_F(AppTest, WithoutAWalletTheDepositAddressIsEmptyAndCopiedEmpty) {
  SignIn();
  PlayerInfo::GetInstnace()->MakeWalletInfo("");
  phone.clipboard->text = "0xearlier";
  ShowPopup<UIWalletDepositPopUp>();
  app->WaitFor("AddressCopy_Btn");
  EXPECT_EQ(app->TextOf("Address_Text"), "");
  app->Tap("AddressCopy_Btn");
  Confirm("클립 보드에 복사 되었습니다 !");
  EXPECT_EQ(phone.clipboard->text, "");
}

TEST_F(AppTest, TheWalletPicturesGoOneATapAndTheLastTapRecordsThemSeen) {
  SignIn();
  const auto popup = ShowPopup<UIWalletPageTutorialPopUp>();
  app->WaitFor("Next_Btn");
  EXPECT_EQ(popup->ImageCount(), 1);
  app->Back();
  EXPECT_TRUE(app->Sees("Next_Btn")) << "the back key does not close it";
  app->Tap("Next_Btn");
  app->Tap("Next_Btn");
  EXPECT_EQ(popup->ImageCount(), 3);
  EXPECT_EQ(Use<platform::Settings>().GetInt(UIWalletPageTutorialPopUp::KEY), 0);
  app->Tap("Next_Btn");  // there is no fourth
  app->WaitUntilGone("Next_Btn");
  EXPECT_EQ(Use<platform::Settings>().GetInt(UIWalletPageTutorialPopUp::KEY), 1);
}

// Shown again while it is open, the same popup goes on after the last number it reached.
TEST_F(AppTest, TheWalletPicturesShownAgainGoOnFromTheirLastNumber) {
  SignIn();
  const auto popup = ShowPopup<UIWalletPageTutorialPopUp>();
  app->WaitFor("Next_Btn");
  EXPECT_EQ(ShowPopup<UIWalletPageTutorialPopUp>(), popup);
  EXPECT_EQ(popup->ImageCount(), 2);
  app->Tap("Next_Btn");
  app->Tap("Next_Btn");  // there is no fourth
  app->WaitUntilGone("Next_Btn");
  EXPECT_EQ(Use<platform::Settings>().GetInt(UIWalletPageTutorialPopUp::KEY), 1);
}

// The picture is the image inside the tap area, which takes sprite n of sheet n at each tap.
TEST_F(AppTest, EachTapOnTheWalletPicturesShowsTheNextNumberedSprite) {
  SignIn();
  ShowPopup<UIWalletPageTutorialPopUp>();
  app->WaitFor("Tutorial_Img");
  const auto picture = app->Find("Tutorial_Img")->GetComponent<Image>();
  EXPECT_EQ(picture->GetSprite().Name(), "1");
  for (const char* next : {"2", "3"}) {
    app->Tap("Next_Btn");
    EXPECT_EQ(picture->GetSprite().Name(), next);
  }
}

constexpr char kAddress[] = "0x4c1d0e8b2a7f93c6d5e4f1a2b3c4d5e6f7a8b9c0";

std::string TokenRow(std::string_view name, int status, std::string_view current, std::string_view image = "") {
  return Format(R"({{"market_price": {{"current": "{0}", "high": "99.999", "low": "0.129"}}, "status": {1},
    "token_list": {{"token_name": "{2}", "token_count": "1250.50", "bonus_rate": 7, "exchange_rate": 1,
      "exchange_token_to_lp_limit": 900, "exchange_token_to_lp_daily_limit": 30, "token_image": "{3}",
      "homepage": "", "kakao_url": "", "symbol_name_kr": "", "symbol_name_en": "", "withdraw_commission_symbol": "",
      "withdraw_commission": "0", "minimum_withdraw_amount": "0"}}}})",
                current, status, name, image);
}

std::string WalletRows(const std::vector<std::string>& rows) {
  std::string joined;
  for (const std::string& row : rows) joined += (joined.empty() ? "" : ",") + row;
  return R"({"result": "ok", "result_text": "", "wallet_data": [)" + joined + "]}";
}

// A row in use shows its prices cut to two places; one under maintenance says so in all three; one coming soon hides
// its prices and buttons but keeps its limits. An empty list leaves the rows and asks again at the next visit.
TEST_F(AppTest, WalletRowsFollowTheirStatusAndAnEmptyListKeepsThem) {
  StartAtHome();
  PlayerInfo::GetInstnace()->MakeWalletInfo(kAddress);
  server.Reply("AI603",
               WalletRows({TokenRow("QRB", 1, "1234.5678"), TokenRow("TMQ", 3, "42.1"), TokenRow("ORLA", 0, "0")}));
  const auto page = UIMainPageManager::ShowPageOfOtherScene<WalletPage>("Wallet_Page");
  app->WaitForIdle();
  ASSERT_EQ(page->CurState(), WalletPage::WALLET_STATE_TYPE::LIST_TYPE);
  EXPECT_FALSE(page->Object()->Find("Loading_Group")->ActiveSelf());
  std::map<std::string, Ref<UIWalletCell>> cells;
  for (const auto& cell : page->Object()->GetComponentsInChildren<UIWalletCell>()) {
    if (cell->Object()->ActiveInHierarchy()) cells[cell->Child<Text>("Title_Text")->Value()] = cell;
  }
  ASSERT_EQ(cells.size(), 3u);
  const auto text = [&](const char* token, const char* part) { return cells[token]->Child<Text>(part)->Value(); };
  const auto shown = [&](const char* token, const char* part) { return cells[token]->Child(part)->ActiveSelf(); };
  EXPECT_EQ(text("QRB", "Current_Text"), "1234.56");
  EXPECT_EQ(text("QRB", "Upper_Text"), "99.99");
  EXPECT_EQ(text("QRB", "Lower_Text"), "0.12");
  EXPECT_EQ(text("QRB", "Count_Text"), "1250.50");
  for (const char* part : {"Current_Text", "Upper_Text", "Lower_Text"}) EXPECT_EQ(text("TMQ", part), "점검중");
  for (const char* part : {"InfoGroup", "Kakao_Btn", "More_Btn", "Exchange_Btn"}) {
    EXPECT_TRUE(shown("QRB", part)) << part;
    EXPECT_TRUE(shown("TMQ", part)) << part;
    EXPECT_FALSE(shown("ORLA", part)) << part;
  }
  EXPECT_FALSE(shown("QRB", "ComingSoon_Text"));
  EXPECT_TRUE(shown("ORLA", "ComingSoon_Text"));
  EXPECT_EQ(text("ORLA", "ExchangeDailyLimit_Text"), "1일 교환 한도는 30ORLA이며,");
  EXPECT_EQ(text("ORLA", "ExchangeLimit_Text"), "총 교환 한도는 900ORLA입니다.");
  EXPECT_EQ(text("ORLA", "BonusRate_Text"), "교환보너스 7%");

  const int asked = server.Count("AI603");
  server.Reply("AI603", WalletRows({}));
  page->Enter();
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI603"), asked + 1);
  EXPECT_EQ(cells["QRB"]->Child<Text>("Current_Text")->Value(), "1234.56");
  EXPECT_TRUE(cells["QRB"]->Object()->ActiveInHierarchy());
}

// One download serves every row of that picture; a picture that cannot be had leaves its row the default icon.
TEST_F(AppTest, RowsOfOnePictureAllTakeItAndAMissingOneKeepsTheDefaultIcon) {
  StartAtHome();
  PlayerInfo::GetInstnace()->MakeWalletInfo(kAddress);
  const std::string cat = server.Url() + "/pictures/avatar/cat.png";
  server.Reply("AI603", WalletRows({TokenRow("QRB", 1, "1", cat), TokenRow("TMQ", 1, "1", cat),
                                    TokenRow("ORLA", 1, "1", server.Url() + "/pictures/nothing/here.png")}));
  const auto page = UIMainPageManager::ShowPageOfOtherScene<WalletPage>("Wallet_Page");
  const auto list = page->Object()->Find<RecyclingList>("WalletList");
  const auto icon = [&](int row) {
    const auto cell = list->CellAt<UIWalletCell>(row);
    return cell ? cell->Child<RawImage>("Title_Img")->GetTexture() : nullptr;
  };
  app->WaitUntil([&] { return icon(0) && icon(1); });
  EXPECT_EQ(icon(0), icon(1));
  app->WaitForIdle();
  ASSERT_TRUE(list->CellAt<UIWalletCell>(2));
  EXPECT_FALSE(icon(2));
}

std::string HistoryPage(std::string_view nextPage, std::string_view cursor, int rows) {
  std::string data;
  for (int i = 0; i < rows; ++i) {
    data +=
        Format(R"({0}{{"transaction_id": {1}, "tx_hash": "", "amount": "+{1}", "date": "d{1}", "type": "deposit"}})",
               i ? "," : "", i + 1);
  }
  return Format(R"({{"result": "ok", "result_text": "", "page_info": {{"next_page": "{0}", "end_cursor": "{1}"}},
    "list_type": 1, "data": [{2}], "token_data": {{"token_name": "QRB", "token_count": "3", "bonus_rate": "10",
    "exchange_rate": "1", "exchange_token_to_lp_limit": "1000", "exchange_token_to_lp_daily_limit": "50",
    "current_price": "0", "high_price": "1234.5678", "low_price": "0.04", "withdraw_commission": "5",
    "withdraw_commission_symbol": "QRB", "minimum_withdraw_amount": "10"}}}})",
                nextPage, cursor, data);
}

// The last row asks for the page after it, from the cursor, until the server says "true" no more; a tab starts again
// from the first page, and one left without rows shows that it is empty.
TEST_F(AppTest, TokenHistoryPagesFromItsCursorAndShowsAnEmptyTab) {
  SignIn();
  PlayerInfo::GetInstnace()->MakeWalletInfo(kAddress);
  server.Reply("AI601", HistoryPage("true", "c1", 2));
  server.Reply("AI601", HistoryPage("TRUE", "c2", 1));
  const auto popup = UIWalletInfoPopUp::Open("QRB", API::GetWalletListResponse::STATUS_TYPE::IN_USE_TYPE, "");
  app->WaitForIdle();
  EXPECT_EQ(popup->HistoryList().size(), 3u);
  ASSERT_EQ(server.Count("AI601"), 2) << "no page after a next_page that is not exactly \"true\"";
  const auto first = server.Requests("AI601")[0];
  EXPECT_EQ(first.Value("list_type"), "1");
  EXPECT_EQ(first.Value("end_cursor"), "");
  EXPECT_EQ(first.Value("limit"), "20");
  EXPECT_EQ(server.LastRequest("AI601").Value("end_cursor"), "c1");
  EXPECT_EQ(popup->Child<Text>("Address_Text")->Value(), kAddress);
  EXPECT_EQ(popup->Child<Text>("CurrentValue_Text")->Value(), "원");
  EXPECT_EQ(popup->Child<Text>("UpperValue_Text")->Value(), "1,234.6");
  EXPECT_EQ(popup->Child<Text>("ExchangeDesc_Text")->Value(),
            "1일 교환 한도는 50QRB이며,\n총 교환 한도는 1000QRB입니다");
  EXPECT_FALSE(popup->Child("Empty_Obj")->ActiveSelf());

  server.Reply("AI601", HistoryPage("false", "0", 0));
  app->Tap("Failed_Toggle");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI601").Value("list_type"), "4");
  EXPECT_EQ(server.LastRequest("AI601").Value("end_cursor"), "");
  EXPECT_TRUE(popup->HistoryList().empty());
  EXPECT_TRUE(popup->Child("Empty_Obj")->ActiveSelf());
}

// A page that fails keeps the command's completion slot filled, so the list that reloads after it asks for no further
// page (else its last row would ask again at every reload); a tab selected again pages anew.
TEST_F(AppTest, AFailedHistoryPageAsksForNoMoreUntilATabIsSelected) {
  SignIn();
  PlayerInfo::GetInstnace()->MakeWalletInfo(kAddress);
  server.Reply("AI601", HistoryPage("true", "c1", 2));
  server.Refuse("AI601", "error", "잠시 후 다시 시도해 주세요.");
  const auto popup = UIWalletInfoPopUp::Open("QRB", API::GetWalletListResponse::STATUS_TYPE::IN_USE_TYPE, "");
  Confirm("잠시 후 다시 시도해 주세요.");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI601"), 2);
  EXPECT_EQ(server.LastRequest("AI601").Value("end_cursor"), "c1");
  popup->Child<RecyclingList>("History_List")->Reload();
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI601"), 2);
  EXPECT_EQ(popup->HistoryList().size(), 2u);

  server.Reply("AI601", HistoryPage("false", "", 1));
  app->Tap("Deposit_Toggle");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI601"), 3);
  EXPECT_EQ(server.LastRequest("AI601").Value("end_cursor"), "");
}

// A failed movement has no detail; any other opens the detail of its own transaction.
TEST_F(AppTest, AFailedHistoryRowOpensNoDetail) {
  SignIn();
  PlayerInfo::GetInstnace()->MakeWalletInfo(kAddress);
  std::string page = HistoryPage("false", "", 0);
  page.replace(page.find(R"("data": [])"), 10,
               R"("data": [{"transaction_id": 8, "tx_hash": "", "amount": "-7", "date": "d8", "type": "failed"},
                  {"transaction_id": 9, "tx_hash": "", "amount": "-4", "date": "d9", "type": "withdraw"}])");
  server.Reply("AI601", page);
  UIWalletInfoPopUp::Open("QRB", API::GetWalletListResponse::STATUS_TYPE::IN_USE_TYPE, "");
  app->WaitForText("-7");
  app->Tap("-7");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI604"), 0);
  EXPECT_FALSE(FindOpenPopup<UIWalletHistoryDetailPopUp>());

  server.Reply("AI604", R"({"result": "ok", "result_text": "", "data": {"coin_symbol": "QRB", "amount": "4",
    "to_address": "0xto", "user_from_address": "0xfrom", "commission": "1", "memo": "", "type": "withdraw"}})");
  app->Tap("-4");
  app->WaitForText("4QRB");
  EXPECT_EQ(server.LastRequest("AI604").Value("transaction_id"), "9");
}

// A member with a wallet opens the detail of a token that has no movements, and its first page has come.
void OpenTokenDetailWithoutHistory(AppRig& rig, const std::string& kakaoURL) {
  rig.SignIn();
  PlayerInfo::GetInstnace()->MakeWalletInfo(kAddress);
  rig.server.Reply("AI601", HistoryPage("false", "", 0));
  UIWalletInfoPopUp::Open("QRB", API::GetWalletListResponse::STATUS_TYPE::IN_USE_TYPE, kakaoURL);
  rig.app->WaitForIdle();
}

// The address button copies the member's wallet address and says so over the detail; the chat button opens the
// token's own link in the browser; back closes the detail.
TEST_F(AppTest, TheTokenDetailCopiesItsAddressAndOpensItsChatLink) {
  OpenTokenDetailWithoutHistory(*this, "https://chat.example.com/qrb");
  app->Tap("CopyAddress_Btn");
  Confirm("클립 보드에 복사 되었습니다 !");
  EXPECT_EQ(phone.clipboard->text, kAddress);
  EXPECT_TRUE(FindOpenPopup<UIWalletInfoPopUp>());

  app->Tap("Kakao_Btn");
  EXPECT_THAT(phone.browser->opened, ElementsAre("https://chat.example.com/qrb"));
  app->Tap("Back_Btn");
  app->WaitUntilGone("UIWalletInfoPopUp");
}

// A copy that could not be made is not announced as made.
TEST_F(AppTest, WithoutAClipboardTheAddressIsNotSaidToBeCopied) {
  OpenTokenDetailWithoutHistory(*this, "");
  engine::Provide<platform::Clipboard>(nullptr);
  app->ExpectFault("Nothing provides");
  app->Tap("CopyAddress_Btn");
  app->WaitForIdle();
  EXPECT_FALSE(app->SeesText("클립 보드에 복사 되었습니다 !"));
}

// Which tabs show their selected look, in tab order: "1000" for All alone. A tab shows one of its two looks.
std::string SelectedTabLooks(const Ref<UIWalletInfoPopUp>& popup) {
  std::string selected;
  for (const char* tab : {"All_Toggle", "Deposit_Toggle", "WithDraw_Toggle", "Failed_Toggle"}) {
    const bool checked = popup->Child(tab)->Child("Check_Img")->ActiveSelf();
    EXPECT_NE(checked, popup->Child(tab)->Child("None_Img")->ActiveSelf()) << tab;
    selected += checked ? '1' : '0';
  }
  return selected;
}

// After a withdrawal or an exchange the open detail forgets the old figures, all but the address, and loads the first
// page of all again, from whichever tab it was on.
TEST_F(AppTest, AResetTokenDetailShowsDashesUntilTheFirstPageOfAllComesAgain) {
  SignIn();
  PlayerInfo::GetInstnace()->MakeWalletInfo(kAddress);
  server.Reply("AI601", HistoryPage("false", "", 2));
  const auto popup = UIWalletInfoPopUp::Open("QRB", API::GetWalletListResponse::STATUS_TYPE::IN_USE_TYPE, "");
  app->WaitForIdle();
  EXPECT_EQ(SelectedTabLooks(popup), "1000");
  app->Tap("Deposit_Toggle");
  app->WaitForIdle();
  ASSERT_EQ(server.LastRequest("AI601").Value("list_type"), "2");
  EXPECT_EQ(SelectedTabLooks(popup), "0100");

  popup->Reset();
  EXPECT_EQ(SelectedTabLooks(popup), "1000");
  const auto shown = [&](const char* name) { return popup->Child<Text>(name)->Value(); };
  for (const char* name : {"CurrentValue_Text", "UpperValue_Text", "LowerValue_Text"}) EXPECT_EQ(shown(name), "-");
  for (const char* name : {"TokenCount_Text", "ExchangeDesc_Text", "ExchangeBonus_Text"}) EXPECT_EQ(shown(name), "");
  EXPECT_EQ(shown("Address_Text"), kAddress);
  EXPECT_TRUE(popup->HistoryList().empty());
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI601").Value("list_type"), "1");
  EXPECT_EQ(server.LastRequest("AI601").Value("end_cursor"), "");
  EXPECT_TRUE(app->Find("All_Toggle")->Require<Toggle>()->IsOn());
  EXPECT_EQ(shown("TokenCount_Text"), server.Member()["tokens"]["QRB"].AsString() + " QRB");
}

// A restricted token refuses its withdrawal before anything else; without a one-time password both buttons offer the
// registration. With one, a first page that failed leaves no token to hand on, so no wizard opens, and the withdrawal
// takes the token of the latest page.
TEST_F(AppTest, TheTokenDetailsButtonsCheckTheTokenThenThePasswordThenTheHistory) {
  using STATUS_TYPE = API::GetWalletListResponse::STATUS_TYPE;
  SignIn();
  PlayerInfo::GetInstnace()->MakeWalletInfo(kAddress);
  server.Reply("AI601", HistoryPage("false", "", 1));
  auto popup = UIWalletInfoPopUp::Open("QRB", STATUS_TYPE::WITHDRAWAL_RESTRICTIONS_TYPE, "");
  app->WaitForIdle();
  app->Tap("WithDraw_Btn");
  Confirm("출금 제한 코인 입니다.");
  app->Tap("ExchangePoint_Btn");
  Confirm("OTP를 등록해 주세요.");
  app->WaitFor("UIWalletOTPSettingPopUp");
  app->Back();
  app->WaitUntilGone("UIWalletOTPSettingPopUp");
  popup->Close();
  app->WaitUntilGone("UIWalletInfoPopUp");

  PlayerInfo::GetInstnace()->SetHasOTPKey(true);
  server.Reply("AI601", R"({"result": "error", "result_text": "잠시 후 다시 시도해 주세요."})");
  popup = UIWalletInfoPopUp::Open("QRB", STATUS_TYPE::IN_USE_TYPE, "");
  Confirm("잠시 후 다시 시도해 주세요.");
  app->Tap("WithDraw_Btn");
  app->Tap("ExchangePoint_Btn");
  app->WaitForIdle();
  EXPECT_FALSE(FindOpenPopup<UIWalletWithDrawPopUp>());
  EXPECT_FALSE(FindOpenPopup<UIWalletLPExChangePopUp>());

  server.Reply("AI601", HistoryPage("false", "", 1));
  app->Tap("Deposit_Toggle");
  app->WaitForIdle();
  app->Tap("WithDraw_Btn");
  app->WaitFor("UIWalletWithDrawPopUp");
  const auto& handed = UIWalletWithDrawPopUp::Param();
  EXPECT_EQ(handed.TokenName, "QRB");
  EXPECT_EQ(handed.TokenCount, "3");
  EXPECT_EQ(handed.WithDrawCommisionSymbol, "QRB");
  EXPECT_EQ(handed.WithDrawCommision, "5");
  EXPECT_EQ(handed.MinimumWithDrawAmount, "10");
}

class PayPage : public AppTest {
 protected:
  void SetUp() override {
    StartAtHome();
    PlayerInfo::GetInstnace()->TutorialStartDic[TUTORIAL_SCENE::MainScene] = 1;
    app->Tap("QRBPay_Toggle");
    app->WaitFor("CardPanel");
  }
};

// The banners are counted from one, and the counter follows a drag.
TEST_F(PayPage, TheBannersAreCountedFromOne) {
  const auto counter = [&] { return app->TextOf("QRBPay_Page/BannerCount_Text"); };
  app->WaitUntil([&] { return counter() != "0"; });
  EXPECT_EQ(counter(), "1/5");
  app->Drag("QRBPay_Page/ADBannerPanel", {-400, 0});
  app->WaitUntil([&] { return counter() != "1/5"; });
  EXPECT_EQ(counter(), "2/5");
}

// The strip moves on by itself every 8 seconds, and no sooner though both the page's enable and its first start set
// it going; from the last banner it goes back to the first.
TEST_F(PayPage, TheBannersMoveOnEveryEightSecondsAndWrapToTheFirst) {
  const auto counter = [&] { return app->TextOf("QRBPay_Page/BannerCount_Text"); };
  app->WaitUntil([&] { return counter() == "1/5"; });
  app->Wait(7.5);
  EXPECT_EQ(counter(), "1/5");
  struct Move {
    double seconds;
    const char* shown;
  };
  for (const auto& [seconds, shown] : {Move{1, "2/5"}, Move{8, "3/5"}, Move{16, "5/5"}, Move{8, "1/5"}}) {
    app->Wait(seconds);
    EXPECT_EQ(counter(), shown);
  }
}

// A card dragged past its middle gives its place to its neighbour on that side, and the dots follow.
TEST_F(PayPage, TheCardsFollowTheStripBothWays) {
  const auto dots = app->Find("CardPanel")->GetComponentInChildren<ToggleGroup>()->Object()->Children();
  ASSERT_GE(dots.size(), 2u);
  const auto shown = [&] {
    for (size_t dot = 0; dot < dots.size(); ++dot) {
      if (dots[dot]->Require<Toggle>()->IsOn()) return static_cast<int>(dot);
    }
    return -1;
  };
  app->WaitUntil([&] { return shown() == 0; });
  app->Drag("CardPanel", {-300, 0});
  app->WaitUntil([&] { return shown() != 0; });
  EXPECT_EQ(shown(), 1);
  app->Drag("CardPanel", {300, 0});
  app->WaitUntil([&] { return shown() != 1; });
  EXPECT_EQ(shown(), 0);

  // A dot brings its card, whether that card's cell is out of view or has since been reused for the other card.
  const auto list = app->Find("CardPanel")->GetComponentInChildren<RecyclingList>();
  for (const size_t dot : {1u, 0u, 1u}) {
    app->Tap(dots[dot]);
    app->WaitUntil([&] { return list->ScrollPosition() == list->StartOf(static_cast<int>(dot)); });
    app->Wait(0.5);
    EXPECT_EQ(list->ScrollPosition(), list->StartOf(static_cast<int>(dot))) << dot;
    EXPECT_EQ(shown(), static_cast<int>(dot));
  }
}

// The pay tab of a main scene whose event banners take a second and a half to come, shown while they are on their way.
class PayStrip : public AppTest {
 protected:
  void SetUp() override {
    StartAtHome();
    PlayerInfo::GetInstnace()->TutorialStartDic[TUTORIAL_SCENE::MainScene] = 1;
    server.Delay("AI747", 1500);
    Scenes::Load(Scenes::CurrentName());
    app->WaitFor("ADBannerPanel/ListLoading");
    app->Tap("QRBPay_Toggle");
    app->WaitFor("QRBPay_Page/ADBannerPanel/ListLoading");
  }
};

// A pay page left before the banners came finds them when it is shown again: its strip has missed the list's event,
// and would turn its spinner for good under a counter of banners it does not show.
TEST_F(PayStrip, LeftBeforeTheBannersCameItShowsThemOnItsReturn) {
  app->Tap("Home_Toggle");
  app->WaitUntil([] { return EventBannerManager::Instance()->HasBannerList(); });

  app->Tap("QRBPay_Toggle");
  app->WaitFor("QRBPay_Page/CardPanel");
  EXPECT_FALSE(app->Sees("QRBPay_Page/ADBannerPanel/ListLoading"));
  EXPECT_EQ(app->TextOf("QRBPay_Page/BannerCount_Text"), "1/5");
  EXPECT_EQ(app->Find("QRBPay_Page/ADBannerPanel")->GetComponent<RecyclingList>()->Count(), 5);
}

// Until the banners come the strip's counter reads "0" over the list's spinner, and then counts them from one.
TEST_F(PayStrip, ItCountsNoBannersUntilTheyCome) {
  EXPECT_EQ(app->TextOf("QRBPay_Page/BannerCount_Text"), "0");
  app->WaitUntil([] { return EventBannerManager::Instance()->HasBannerList(); });
  app->WaitUntil([&] { return app->TextOf("QRBPay_Page/BannerCount_Text") == "1/5"; });
}

// A player change rewrites the page's balance and month's count at once; the page's plain count has the last word over
// the top panel's "X" form on the same text, a balance of 0 shows nothing and the count never goes below 0.
TEST_F(PayPage, APlayerChangeRewritesTheBalanceAndTheCouponsLeft) {
  const auto player = PlayerInfo::GetInstnace();
  // Points, coupons bought this month, then the balance and the count shown.
  using Case = std::tuple<uint64_t, uint32_t, std::string, std::string>;
  for (const auto& [points, bought, balance, count] :
       {Case{0, 0, "", "2"}, Case{1234567, 1, "1,234,567", "1"}, Case{5, 7, "5", "0"}}) {
    player->MyInfo().monthly_buy_coupon_count = bought;
    player->SetHaveLeafletPoint(points + 1);
    player->SetHaveLeafletPoint(points);
    EXPECT_EQ(app->TextOf("QRBPay_Page/LPPoint_Text"), balance) << points;
    EXPECT_EQ(app->TextOf("QRBPay_Page/AvailableBuyCouponCount_Text"), count) << bought;
  }
}

// The balance opens the point history; the month's count explains itself in a one-button notice that stays open
// under the VIP grades it leads to.
TEST_F(PayPage, TheHeaderButtonsOpenThePointHistoryAndTheVipGrades) {
  app->Tap("QRBPay_Page/LPPoint_Btn");
  app->WaitFor("UILPUsageHistoryPopUp");
  HidePopup<UILPUsageHistoryPopUp>();
  app->WaitUntilGone("UILPUsageHistoryPopUp");

  app->Tap("QRBPay_Page/CouponPlus_Btn");
  app->WaitForText(UIQRBPayPage::COUPON_PLUS_MESSAGE);
  EXPECT_FALSE(app->Sees("UINoticePopUp/No_Btn"));
  app->Tap(UIQRBPayPage::COUPON_PLUS_BUTTON);
  app->WaitFor("UIVipInfoPopUp");
  EXPECT_TRUE(FindOpenPopup<UINoticePopUp>());
}

// The coupon notice takes over a notice that is open already rather than opening a second one over it.
TEST_F(PayPage, TheCouponNoticeTakesOverAnOpenNotice) {
  ShowPopup<UINoticePopUp>({.Message = "참고"});
  app->Find("QRBPay_Page")->Require<UIQRBPayPage>()->ClickCouponPlusButton();
  app->WaitForText(UIQRBPayPage::COUPON_PLUS_MESSAGE);
  EXPECT_EQ(UIPopupManager::Instance()->GetOpenPopUpCount<UINoticePopUp>(), 1);
}

// A pay page whose layout lacks its named children logs what is missing, and its start, enable, disable and destroy
// run on without the panels that were never made: logged faults, not a crash.
TEST_F(AppTest, APayPageWithoutItsLayoutLogsTheFaultAndGoesOn) {
  SignIn();
  app->ExpectFault("has no child \"LPPoint_Text\"");
  app->ExpectFault("Used a null or destroyed engine::Text");
  const auto object = SceneObject::Create("Pay_Without_Layout");
  const auto page = object->AddComponent<UIQRBPayPage>();
  app->Step(2);
  object->SetActive(false);
  object->SetActive(true);
  object->Destroy();
  app->Step(2);
  EXPECT_FALSE(page);
}

// The GS25 card asks for its own barcode and lists its own stores, the first one selected; the countdown counts real
// time, so a tutorial's stopped clock does not keep a barcode alive.
TEST_F(AppTest, TheGs25BarcodeListsItsStoresAndCountsDownInRealTime) {
  SignIn();
  PlayerInfo::GetInstnace()->SetHaveLeafletPoint(0);
  auto config = std::make_shared<API::GetAppConfigResponse>(*GlobalConfig::GetInstance()->Config);
  config->barcode_store_datas.gs_datas = {{.idx = 1, .store_name = "하루마트", .impossible_datas = "주류"},
                                          {.idx = 2, .store_name = "별빛마트", .impossible_datas = "담배, 상품권"}};
  GlobalConfig::GetInstance()->Config = config;
  auto& param = UIQRBPayBarcodePopUp::Param();
  param.CardType = 1;
  ShowPopup<UIQRBPayBarcodePopUp>(param);
  app->WaitForText("유효시간 : 02 : 59");
  EXPECT_EQ(server.LastRequest("AI606").Value("shop_type"), "2");
  EXPECT_EQ(app->TextOf("Title_Text"), "GS25 전용 바코드");
  EXPECT_EQ(app->TextOf("QRBPoint_Text"), " TP");
  const auto stores = app->Find("EnableStore_List")->GetComponent<RecyclingList>();
  EXPECT_EQ(stores->Count(), 2);
  EXPECT_EQ(app->TextOf("DisableStore_Text"), "주류");
  app->Tap(stores->VisibleCells<UIQRBPayEnableStoreCell>().at(1)->Object());
  EXPECT_EQ(app->TextOf("DisableStore_Text"), "담배, 상품권");

  // A refresh holds the old barcode and its time until the new one comes, which starts again from three minutes.
  app->Wait(10);
  const std::string before = app->TextOf("BarcodeLimitTime_Text");
  EXPECT_EQ(before, "유효시간 : 02 : 49");
  server.Delay("AI606", 3000);
  app->Tap("Refresh_Btn");
  app->Wait(1.2);
  EXPECT_EQ(app->TextOf("BarcodeLimitTime_Text"), before);
  app->WaitForText("유효시간 : 02 : 59");

  Time::SetScale(0);
  app->Wait(181);
  EXPECT_TRUE(app->SeesText("만료됨"));
  Time::SetScale(1);
}

// The barcode's expiry, damaged-barcode and error notices take over a notice that is open already rather than opening
// a second one.
TEST_F(AppTest, TheBarcodeNoticesTakeOverAnOpenNotice) {
  SignIn();
  ShowPopup<UIQRBPayBarcodePopUp>({.CardType = 0});
  app->WaitForText("유효시간 : 02 : 59");
  const auto notices = [] { return UIPopupManager::Instance()->GetOpenPopUpCount<UINoticePopUp>(); };
  ShowPopup<UINoticePopUp>({.Message = "참고"});
  server.PatchReply("AI606", R"({"barcode": "bm90IGEgc2VhbGVkIG51bWJlcg=="})");
  FindOpenPopup<UIQRBPayBarcodePopUp>()->RefreshBarcode();
  app->WaitForText("바코드를 읽지 못했습니다.\n잠시 후 다시 시도해 주세요.");
  EXPECT_EQ(notices(), 1);

  FindOpenPopup<UIQRBPayBarcodePopUp>()->RefreshBarcode();
  app->WaitForText("유효시간 : 02 : 59");
  ShowPopup<UINoticePopUp>({.Message = "참고"});
  app->Wait(181);
  app->WaitForText(UIQRBPayBarcodePopUp::BARCODE_LIMIT_WARNING_MESSAGE);
  EXPECT_EQ(notices(), 1);

  server.Refuse("AI606", "error", "지금은 바코드를 만들 수 없습니다.");
  FindOpenPopup<UIQRBPayBarcodePopUp>()->RefreshBarcode();
  app->WaitForText("지금은 바코드를 만들 수 없습니다.");
  EXPECT_EQ(notices(), 1);
  Confirm("지금은 바코드를 만들 수 없습니다.");
  app->WaitUntilGone("UIQRBPayBarcodePopUp");
}

// The older barcode popup's expiry, credit and error notices each take over a notice that is open already.
TEST_F(AppTest, TheOlderBarcodeNoticesTakeOverAnOpenNotice) {
  SignIn();
  UIBarcodePopUp::Open();
  const auto popup = FindOpenPopup<UIBarcodePopUp>();
  app->Tap("Gs25Barcode_Btn");
  app->WaitForText("유효시간 : 02 : 59");
  const auto notices = [] { return UIPopupManager::Instance()->GetOpenPopUpCount<UINoticePopUp>(); };
  const auto takesOver = [&](const std::function<void()>& act, std::string_view shown) {
    ShowPopup<UINoticePopUp>({.Message = "참고"});
    act();
    app->WaitForText(shown);
    EXPECT_EQ(notices(), 1) << shown;
    Confirm(shown);
  };
  takesOver([&] { app->Wait(181); }, "버튼을 다시 터치해주세요.");
  EXPECT_FALSE(popup->Child("BarcodePanel")->ActiveSelf());

  server.Refuse("AI606", "error", "지금은 바코드를 만들 수 없습니다.");
  takesOver([&] { popup->RequestBarcode(UIBarcodePopUp::BARCODE_TYPE::Common); }, "지금은 바코드를 만들 수 없습니다.");

  server.Reply("AI609",
               R"({"result": "ok", "result_text": "", "charged_leaflet_point": "300", "my_leaflet_point": "800"})");
  app->Tap("QRBGiftCard_Btn");
  app->Type("PromotionCode_InputField", "SPRING");
  takesOver([&] { popup->RequestChargeLPointByCpCode(); }, "300TP가");
  EXPECT_FALSE(popup->Child("PromotionPanel")->ActiveSelf());
  EXPECT_EQ(app->TextOf("LPPoint_Text"), "800 LP");
}

// A logo that fails to come leaves its own store's spinner, and a failure told after a logo shows the spinner again;
// the back key closes the popup without asking for the balance, which only the back button does.
TEST_F(AppTest, AStoreLogoThatFailsKeepsItsSpinnerAndTheBackKeyAsksForNoBalance) {
  SignIn();
  server.Fault("/pictures/store/cafe.png", "status", Sandbox::kAlways, Json::Parse(R"({"status": 404})"));
  ShowPopup<UIQRBPayBarcodePopUp>({.CardType = 0});
  app->WaitForText("유효시간 : 02 : 59");
  const auto cellOf = [&](std::string_view name) {
    for (const auto& cell :
         app->Find("EnableStore_List")->GetComponent<RecyclingList>()->VisibleCells<UIQRBPayEnableStoreCell>()) {
      if (cell->Store().store_name == name) return cell;
    }
    throw std::runtime_error("no cell of " + std::string(name));
  };
  const auto spinning = [&](std::string_view name) {
    return cellOf(name)->Object()->Find("Loading_Obj")->ActiveSelf();
  };
  app->WaitUntil([&] { return !spinning("달콤제과") && !spinning("버거타운"); });
  app->WaitUntil([&] { return server.Count("/pictures/store/cafe.png") > 0; });
  app->WaitForIdle();
  EXPECT_TRUE(spinning("모닝브루"));
  EXPECT_FALSE(spinning("달콤제과"));

  const auto bakery = cellOf("달콤제과");
  bakery->SetTexture(bakery->Store().image_name, nullptr);
  EXPECT_TRUE(spinning("달콤제과"));

  server.ClearLog();
  app->Back();
  app->WaitUntilGone("UIQRBPayBarcodePopUp");
  app->WaitForIdle();
  EXPECT_THAT(server.Codes(), testing::Not(testing::Contains("AI608")));
}

// Two stores that share one logo both show it from a single hold on the picture, which goes with the popup, also when
// the logo is cached already from an earlier opening.
TEST_F(AppTest, AStoreLogoSharedByTwoStoresIsHeldOnceAndGivenBack) {
  SignIn();
  auto config = std::make_shared<API::GetAppConfigResponse>(*GlobalConfig::GetInstance()->Config);
  const std::string logo = config->barcode_store_datas.all_datas.at(0).image_name;
  config->barcode_store_datas.gs_datas = {{.idx = 1, .store_name = "하루마트", .image_name = logo},
                                          {.idx = 2, .store_name = "별빛마트", .image_name = logo}};
  GlobalConfig::GetInstance()->Config = config;
  const auto held = [&] {
    const auto& pulled = SnapShotDownloadManager::OfScene()->PullList();
    const auto found = pulled.find(logo);
    return found == pulled.end() ? 0 : found->second.RefCount;
  };
  const auto bothShown = [&] {
    const auto cells =
        app->Find("EnableStore_List")->GetComponent<RecyclingList>()->VisibleCells<UIQRBPayEnableStoreCell>();
    return cells.size() == 2 && std::ranges::all_of(cells, [](const auto& cell) {
             return cell->Object()->template Find<RawImage>("Store_RawImg")->GetTexture() != nullptr;
           });
  };
  for (const char* opening : {"downloaded", "cached"}) {
    ShowPopup<UIQRBPayBarcodePopUp>({.CardType = 1});
    app->WaitUntil(bothShown);
    EXPECT_EQ(held(), 1) << opening;
    app->Back();
    app->WaitUntilGone("UIQRBPayBarcodePopUp");
    EXPECT_EQ(held(), 0) << opening;
  }
}

// A card type other than the two lists the Total card's stores, but asks for none of their logos.
TEST_F(AppTest, ABarcodeOfAnotherCardTypeListsTheTotalStoresWithoutTheirLogos) {
  SignIn();
  server.Delay("AI606", 60000);
  ShowPopup<UIQRBPayBarcodePopUp>({.CardType = 2});
  const auto stores = app->Find("EnableStore_List")->GetComponent<RecyclingList>();
  EXPECT_EQ(stores->Count(),
            static_cast<int>(GlobalConfig::GetInstance()->Config->barcode_store_datas.all_datas.size()));
  EXPECT_GT(stores->Count(), 0);
  for (const auto& [url, pulled] : SnapShotDownloadManager::OfScene()->PullList()) {
    EXPECT_EQ(url.find("/pictures/store/"), std::string::npos) << url;
  }
}

}  // namespace
}  // namespace Trovi
