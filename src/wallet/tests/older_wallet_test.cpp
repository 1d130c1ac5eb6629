#include <map>

#include <gmock/gmock.h>

#include "core/overlay/message_box.h"
#include "core/player/player_info.h"
#include "core/popup/popup_list_manager.h"
#include "core/view_list/quarno_view_list.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/request_cipher.h"
#include "platform/clipboard.h"
#include "support/app/app_test.h"
#include "wallet/older/ui_wallet_address_popups.h"
#include "wallet/older/ui_wallet_detail_info.h"
#include "wallet/older/ui_wallet_history_popup.h"
#include "wallet/older/ui_wallet_list_popup.h"
#include "wallet/older/ui_wallet_otp_panel.h"
#include "wallet/older/ui_wallet_panel.h"
#include "wallet/wizards/amount_text.h"

namespace Trovi {
namespace {

using Genre = UIWalletPanel::POPUP_GENRE;

// What the older amount fields take: plain decimals, and "-0" is no negative amount.
TEST(OlderAmount, OnlyPlainDecimalsCountAndMinusZeroIsNotNegative) {
  struct Case {
    const char* typed;
    bool reads;
    bool negative;
  };
  for (const Case& c : {Case{"12", true, false},    Case{" 1250.5 ", true, false}, Case{"+3", true, false},
                        Case{".5", true, false},    Case{"5.", true, false},       Case{"007.50", true, false},
                        Case{"0", true, false},     Case{"0.0", true, false},      Case{"-0", true, false},
                        Case{"-0.00", true, false}, Case{"-2", true, true},        Case{"-.5", true, true},
                        Case{"1e3", false, false},  Case{"١٢", false, false},      Case{"열둘", false, false},
                        Case{"1..2", false, false}, Case{"1,250", false, false},   Case{"", false, false},
                        Case{".", false, false},    Case{"1 2", false, false},     Case{"0x10", false, false}}) {
    const auto amount = AmountText::Parse(c.typed);
    EXPECT_EQ(amount.has_value(), c.reads) << c.typed;
    if (amount) {
      EXPECT_EQ(amount->IsNegative(), c.negative) << c.typed;
    }
  }
}

// A double would call some of these equal; the balance checks must not.
TEST(OlderAmount, ComparesExactly) {
  const auto read = [](const char* text) { return *AmountText::Parse(text); };
  EXPECT_EQ(read("1250.5"), read("1250.50"));
  EXPECT_LT(read("1250.5"), read("1250.500000000000000001"));
  EXPECT_GT(read("10"), read("9.999999999999999999"));
  EXPECT_LT(read("-3"), read("-2.5"));
  EXPECT_GT(read("0.1"), read("-100"));
  EXPECT_EQ(read("007.50").General(), "7.5");
}

class OlderWalletTest : public AppTest {
 protected:
  void SetUp() override { SignIn(); }

  Ref<UIWalletPanel> OpenHub() {
    const auto hub = UIWalletPanel::Open();
    app->WaitForIdle();
    app->Skip(0.6);
    return hub;
  }

  // The sandbox makes the ready member a wallet.
  Ref<UIWalletPanel> OpenWithWallet() {
    const auto hub = OpenHub();
    app->Tap("btn_makeWallet");
    app->WaitForIdle();
    app->Skip(0.6);
    return hub;
  }

  void Deposit(const std::string& amount) {
    server.Control("POST", "deposit", Json::Object().Set("symbol", "QRB").Set("amount", amount));
  }

  template <class Popup>
  Ref<Popup> PopupOf(Genre genre) {
    return UIWalletPanel::Instance()->Popup(genre)->GetComponent<Popup>();
  }

  // Until the history's rows have slid in, and the list takes taps and drags again.
  void WaitForHistoryList() {
    const auto list = PopupOf<UIWalletHistoryPopup>(Genre::WALLET_HISTORY)->Child<QuarnoViewListUGUI>("list_history");
    app->WaitUntil([&] { return list->_b_enabled(); }, 5);
  }

  std::string TextOf(const Ref<UIWalletPopupBase>& popup, std::string_view label) {
    return popup->Child<Text>(label)->Value();
  }
};

TEST_F(OlderWalletTest, AMemberWithoutAWalletMakesOneAndGoesOnToItsTokens) {
  const auto hub = OpenHub();
  EXPECT_EQ(hub->CurrentPopup(), hub->Popup(Genre::MAKE_WALLET));
  EXPECT_EQ(server.Count("AI605"), 1);
  EXPECT_EQ(server.LastRequest("AI605").Value("symbol"), "QRB");

  app->Tap("btn_makeWallet");
  app->WaitForIdle();
  app->Skip(0.6);
  const std::string address = server.Member()["wallet_address"].AsString();
  EXPECT_FALSE(address.empty());
  EXPECT_EQ(PlayerInfo::GetInstnace()->_s_walletAddress(), address);
  EXPECT_EQ(hub->CurrentPopup(), hub->Popup(Genre::WALLET_LIST));
  EXPECT_FALSE(hub->Popup(Genre::MAKE_WALLET)->IsShown());
  const auto list = PopupOf<UIWalletListPopup>(Genre::WALLET_LIST);
  ASSERT_EQ(list->Rows().size(), 4u);
  EXPECT_EQ(list->Rows()[0].s_content, "QRB");
  EXPECT_EQ(list->Rows()[0].d_tokenValue, "1250.5");
  EXPECT_TRUE(app->SeesText("1250.5"));

  // Opening the hub again goes straight to the list.
  hub->LaunchPanel(true);
  app->WaitForIdle();
  app->Skip(0.6);
  EXPECT_EQ(hub->CurrentPopup(), hub->Popup(Genre::WALLET_LIST));
}

// A refusal is told and leaves the popup as it was, to be pressed again. The button stays enabled while the server
// makes the wallet: each press asks once more.
TEST_F(OlderWalletTest, EachPressOfTheMakeWalletButtonAsksOnce) {
  const auto hub = OpenHub();
  const auto make = PopupOf<UIWalletMakePopup>(Genre::MAKE_WALLET);
  server.Refuse("AI600", "error", "지갑을 만들 수 없습니다.");
  app->Tap("btn_makeWallet");
  Confirm("지갑을 만들 수 없습니다.");
  EXPECT_EQ(hub->CurrentPopup(), hub->Popup(Genre::MAKE_WALLET));
  EXPECT_TRUE(make->IsShown());
  EXPECT_EQ(PlayerInfo::GetInstnace()->_s_walletAddress(), "");

  make->MakeWallet();
  make->MakeWallet();
  app->WaitUntil([&] { return server.Count("AI600") == 3; });
  EXPECT_TRUE(make->Object()->Child<Button>("btn_makeWallet")->Interactable());
}

TEST_F(OlderWalletTest, AKindWithoutAPopupIsReportedAndTheCurrentOneShowsAgain) {
  const auto hub = OpenHub();
  for (const Genre genre : {Genre::DEPOSIT_HISTORY, Genre::INPUT_PW}) {
    hub->LaunchPopup(genre, true);
    app->Skip(0.6);
    EXPECT_TRUE(app->SeesText("UIWalletPanel>LaunchPopup exception must be selected popup !"));
    app->Tap("btn_ok");
    app->Skip(0.6);
    EXPECT_EQ(hub->CurrentPopup(), hub->Popup(Genre::MAKE_WALLET));
    EXPECT_TRUE(hub->CurrentPopup()->IsShown());
  }
}

// The popup fills on the entrance's first frame, not within LaunchPanel; its zoom and dim pass their end values
// (ease-out-back) and settle on them, the dim on the popup's own alpha.
TEST_F(OlderWalletTest, APopupOpensPastItsEndValuesAndSettlesOnThem) {
  const auto hub = OpenHub();
  hub->LaunchPopup(Genre::WITHDRAW_DEPOSIT_DETAILINFO, false);
  const auto detail = hub->Popup(Genre::WITHDRAW_DEPOSIT_DETAILINFO);
  EXPECT_FALSE(detail->IsShown());
  const auto dim = detail->Child("img_bg");
  float topScale = 0;
  float topAlpha = 0;
  app->WaitUntil(
      [&] {
        topScale = std::max(topScale, detail->Object()->LocalScale().x);
        topAlpha = std::max(topAlpha, dim->Opacity());
        return topScale > 1 && detail->Object()->LocalScale().x == 1;
      },
      5);
  EXPECT_GT(topAlpha, 0.7f);
  EXPECT_FLOAT_EQ(dim->Opacity(), 0.7f);
  EXPECT_EQ(detail->Object()->LocalScale(), Vector3(1, 1, 1));
}

// Without closing, the one before stays open beneath; with it, it is hidden first. Hiding a popup that is not on top
// takes its own back-key entry alone, and the one above keeps its own.
TEST_F(OlderWalletTest, PopupsOpenOverOrInsteadAndEachHidingTakesItsOwnBackEntry) {
  const auto hub = OpenHub();
  const auto entered = [](const Ref<UIWalletPopupBase>& popup) {
    return PopupListManager::GetInstance()->ContainCloseCallback(
        {popup.Get(), &UIWalletPopupBase::ClosePopupPanelFromPopupListManager});
  };
  const auto make = hub->Popup(Genre::MAKE_WALLET);
  const auto deposit = hub->Popup(Genre::DEPOSIT);
  const auto detail = hub->Popup(Genre::WITHDRAW_DEPOSIT_DETAILINFO);
  hub->LaunchPopup(Genre::DEPOSIT, false);
  app->Skip(0.6);
  EXPECT_TRUE(make->IsShown());
  EXPECT_TRUE(deposit->IsShown());
  hub->LaunchPopup(Genre::WITHDRAW_DEPOSIT_DETAILINFO, true);
  app->Skip(0.6);
  EXPECT_FALSE(deposit->IsShown());
  EXPECT_FALSE(entered(deposit));
  EXPECT_TRUE(make->IsShown());
  EXPECT_TRUE(detail->IsShown());

  make->LaunchPanel(false);
  EXPECT_FALSE(entered(make));
  EXPECT_TRUE(entered(detail));
  EXPECT_TRUE(detail->IsShown());
  app->Back();
  EXPECT_FALSE(detail->IsShown());
  EXPECT_FALSE(entered(detail));
}

TEST_F(OlderWalletTest, TheHistoryPagesByFilterAndItsExitButtonAloneReloadsTheTokens) {
  const auto hub = OpenWithWallet();
  Deposit("40.25");
  app->Tap("QRB");
  app->WaitForIdle();
  app->Skip(0.6);
  const auto history = PopupOf<UIWalletHistoryPopup>(Genre::WALLET_HISTORY);
  ASSERT_TRUE(history->IsShown());
  EXPECT_EQ(hub->_d_tokenCount(), "1250.5");
  EXPECT_EQ(server.LastRequest("AI601").Value("symbol"), "QRB");
  EXPECT_EQ(server.LastRequest("AI601").Value("list_type"), "1");
  ASSERT_EQ(history->Rows().size(), 1u);
  EXPECT_EQ(history->Rows()[0].type, "deposit");
  EXPECT_EQ(history->Rows()[0].amount, "+40.25");

  app->Tap("btn_withdraw");
  app->WaitForIdle();
  EXPECT_EQ(history->Filter(), UIWalletHistoryPopup::REQUEST_TYPE::WITHDRAW);
  EXPECT_EQ(server.LastRequest("AI601").Value("list_type"), "3");
  EXPECT_TRUE(history->Rows().empty());
  EXPECT_TRUE(history->Object()->Find("btn_withdraw")->Get("selected").AsBool());
  EXPECT_FALSE(history->Object()->Find("btn_all")->Get("selected").AsBool());

  const int listed = server.Count("AI603");
  app->Back();
  app->Skip(0.6);
  EXPECT_FALSE(history->IsShown());
  EXPECT_EQ(server.Count("AI603"), listed);
  app->Tap("QRB");
  app->Skip(0.6);
  app->Tap("btn_exit");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI603"), listed + 1);
}

// The list stands only once a token list has come: a refused one leaves it out of view rather than saying the member
// holds no tokens.
TEST_F(OlderWalletTest, TheTokenListShowsOnlyOnceAReplyHasCome) {
  server.Fault("AI603", "result", 1, Json::Object({{"text", "잠시 후 다시 시도해 주세요."}}));
  OpenWithWallet();
  app->WaitForText("잠시 후 다시 시도해 주세요.");
  const auto list = PopupOf<UIWalletListPopup>(Genre::WALLET_LIST);
  EXPECT_FALSE(list->Child<QuarnoViewListUGUI>("walletList")->_b_enabled());
  EXPECT_FALSE(app->SeesText("보유한 토큰이 없어요"));

  list->ReloadData();
  app->WaitForIdle();
  EXPECT_TRUE(list->Child<QuarnoViewListUGUI>("walletList")->_b_enabled());
  EXPECT_TRUE(app->SeesText("1250.5"));
}

TEST_F(OlderWalletTest, AChangeOfTheBrandTokensReloadsTheList) {
  OpenWithWallet();
  const auto list = PopupOf<UIWalletListPopup>(Genre::WALLET_LIST);
  Deposit("40.25");
  const int listed = server.Count("AI603");
  PlayerInfo::GetInstnace()->DispatchEvent(ChangePlayerInfoQRBEvent(PlayerInfo::CHANGE_QRB_TOKEN));
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI603"), listed + 1);
  ASSERT_FALSE(list->Rows().empty());
  EXPECT_EQ(list->Rows()[0].d_tokenValue, "1290.75");
}

// Hears the token rows' taps.
struct RowTapListener : Component {
  void Heard(const UIWalletListClickEvent& event) { taps.emplace_back(event.i_idx, event.d_tokenCount); }
  std::vector<std::pair<int, std::string>> taps;
};

constexpr char kTwoTokens[] = R"({"result": "ok", "result_text": "", "wallet_data": [
  {"market_price": {"current": "12", "high": "13", "low": "11"}, "token_list": {"token_name": "QRB", "token_count": "1234.5"}},
  {"market_price": {"current": "1", "high": "1", "low": "1"}, "token_list": {"token_name": "TMQ", "token_count": "0.1200"}}]})";

// A row shows its amount as the server wrote it; a tap on it is told once, at the release, with its row and amount,
// and opens that token's history once.
TEST_F(OlderWalletTest, ATapOnATokenRowIsToldOnceAndOpensItsHistory) {
  server.Reply("AI603", kTwoTokens);
  const auto hub = OpenWithWallet();
  const auto list = PopupOf<UIWalletListPopup>(Genre::WALLET_LIST);
  ASSERT_EQ(list->Rows().size(), 2u);
  EXPECT_TRUE(app->SeesText("1234.5"));
  EXPECT_TRUE(app->SeesText("0.1200"));
  const auto listener = SceneObject::Create("RowTaps")->AddComponent<RowTapListener>();
  for (const auto& item : list->Child<QuarnoViewListUGUI>("walletList")->a_itemAry) {
    item->AddEventListener(UIWalletListItem::S_CLICK_WALLETLIST_ITEM_EVENT, listener, &RowTapListener::Heard);
  }

  app->Tap("TMQ");
  app->WaitForIdle();
  app->Skip(0.6);
  EXPECT_EQ(listener->taps, (std::vector<std::pair<int, std::string>>{{1, "0.1200"}}));
  EXPECT_TRUE(PopupOf<UIWalletHistoryPopup>(Genre::WALLET_HISTORY)->IsShown());
  EXPECT_EQ(hub->_d_tokenCount(), "0.1200");
  EXPECT_EQ(hub->WalletSymbol(), "TMQ");
  EXPECT_EQ(server.Count("AI601"), 1);
  EXPECT_EQ(server.LastRequest("AI601").Value("symbol"), "TMQ");
}

// The brand token's prices count up from its row of the reply; a reload clears them first, so a refused one leaves
// none of the old prices standing.
TEST_F(OlderWalletTest, ThePricesCountUpToTheBrandTokensAndAReloadClearsThem) {
  server.Reply("AI603", kTwoTokens);
  OpenWithWallet();
  const auto list = PopupOf<UIWalletListPopup>(Genre::WALLET_LIST);
  app->WaitUntil([&] { return TextOf(list, "label_lowerstPrice") == "11.0000 원"; }, 5);
  EXPECT_EQ(TextOf(list, "label_qrbWRW"), "12.0000 원");
  EXPECT_EQ(TextOf(list, "label_highestPrice"), "13.0000 원");

  server.Fault("AI603", "result", 1, Json::Object({{"text", "잠시 후 다시 시도해 주세요."}}));
  list->ReloadData();
  app->WaitForText("잠시 후 다시 시도해 주세요.");
  for (const auto* label : {"label_qrbWRW", "label_highestPrice", "label_lowerstPrice"}) {
    EXPECT_EQ(TextOf(list, label), "") << label;
  }
}

// The count-up ends on the price to its last shown decimal.
TEST_F(OlderWalletTest, APriceEndsOnItsLastDecimal) {
  server.Reply("AI603", R"({"result": "ok", "result_text": "", "wallet_data": [{"market_price":
    {"current": "1234.5678", "high": "98765.4321", "low": "0.0001"}, "token_list": {"token_name": "QRB", "token_count": "1"}}]})");
  OpenWithWallet();
  const auto list = PopupOf<UIWalletListPopup>(Genre::WALLET_LIST);
  app->WaitUntil([&] { return TextOf(list, "label_lowerstPrice") == "0.0001 원"; }, 5);
  EXPECT_EQ(TextOf(list, "label_qrbWRW"), "1,234.5678 원");
  EXPECT_EQ(TextOf(list, "label_highestPrice"), "98,765.4321 원");
}

// A member who holds no tokens is told so.
TEST_F(OlderWalletTest, AnEmptyTokenListSaysSo) {
  server.Reply("AI603", R"({"result": "ok", "result_text": "", "wallet_data": []})");
  OpenWithWallet();
  EXPECT_TRUE(app->SeesText("보유한 토큰이 없어요"));
  EXPECT_TRUE(PopupOf<UIWalletListPopup>(Genre::WALLET_LIST)->Rows().empty());
}

TEST_F(OlderWalletTest, TheNextPageComesWhenTheLastRowShows) {
  OpenWithWallet();
  for (int i = 1; i <= 25; ++i) Deposit(std::to_string(i));
  app->Tap("QRB");
  app->WaitForIdle();
  app->Skip(0.6);
  const auto history = PopupOf<UIWalletHistoryPopup>(Genre::WALLET_HISTORY);
  WaitForHistoryList();
  ASSERT_EQ(history->Rows().size(), 20u);
  EXPECT_EQ(history->Rows()[0].amount, "+25");
  for (int i = 0; i < 10 && history->Rows().size() < 25; ++i) {
    app->Drag("list_history", {0, 900});
    app->WaitForIdle();
  }
  ASSERT_EQ(history->Rows().size(), 25u);
  EXPECT_EQ(history->Rows().back().amount, "+1");
  // The further page leaves the view at the end where it was pulled, not back at the top.
  EXPECT_LT(history->Child<QuarnoViewListUGUI>("list_history")->GetMoveCuePoint(), -1);
  EXPECT_EQ(server.Count("AI601"), 2);
}

constexpr char kTwoRows[] =
    R"({"result": "ok", "result_text": "", "page_info": {"next_page": "false", "end_cursor": "0"},
  "list_type": 0, "token_data": {}, "data": [
  {"transaction_id": 8, "tx_hash": "0xaa", "amount": "300", "date": "2026-03-02", "type": "withdraw"},
  {"transaction_id": 9, "tx_hash": "0xbb", "amount": "1", "date": "2026-03-03", "type": "airdrop"}]})";

std::string Detail(std::string_view type, std::string_view link) {
  return std::string(R"({"result": "ok", "result_text": "", "data": {"coin_symbol": "QRB", "amount": "300",
    "to_address": "0xto", "user_from_address": "0xfrom", "commission": "5", "memo": "메모", "tx_hash": "0xaa",
    "etherscan_url": ")") +
         std::string(link) + R"(", "type": ")" + std::string(type) + R"("}})";
}

// A row of a kind without an icon keeps none of another row's; a detail keeps nothing of the one before it, whether
// the next fails or names a status it has no text for; and its link opens only as a web page.
TEST_F(OlderWalletTest, RowsAndDetailsKeepNothingOfTheOnesBefore) {
  OpenWithWallet();
  server.Reply("AI601", kTwoRows);
  app->Tap("QRB");
  app->WaitForIdle();
  app->Skip(0.6);
  const auto history = PopupOf<UIWalletHistoryPopup>(Genre::WALLET_HISTORY);
  const auto kinds = [&] {
    std::vector<std::string> shown;
    for (const auto& cell : history->Object()->GetComponentsInChildren<UIWalletHistoryListItem>()) {
      if (cell->Object()->ActiveInHierarchy()) shown.push_back(cell->IconKind());
    }
    return shown;
  };
  EXPECT_THAT(kinds(), testing::ElementsAre("withdraw", ""));
  // The deposits' page reuses the withdrawal's cell for a row of a kind that has no icon.
  server.Reply("AI601", R"({"result": "ok", "result_text": "", "page_info": {"next_page": "false", "end_cursor": "0"},
    "list_type": 2, "token_data": {}, "data": [{"transaction_id": 9, "tx_hash": "0xbb", "amount": "1",
    "date": "2026-03-03", "type": "airdrop"}]})");
  app->Tap("btn_deposit");
  app->WaitForIdle();
  WaitForHistoryList();
  EXPECT_THAT(kinds(), testing::ElementsAre(""));
  const auto detail = PopupOf<UIWalletDetailInfo>(Genre::WITHDRAW_DEPOSIT_DETAILINFO);
  server.Reply("AI601", kTwoRows);
  history->SetHistoryFilter(UIWalletHistoryPopup::REQUEST_TYPE::ALL);
  app->WaitForIdle();
  WaitForHistoryList();
  server.Reply("AI604", Detail("withdraw", "https://explorer.example/tx/0xaa"));
  app->Tap("0xaa");
  app->WaitForIdle();
  app->Skip(0.6);
  EXPECT_EQ(server.LastRequest("AI604").Value("transaction_id"), "8");
  EXPECT_EQ(TextOf(detail, "label_status"), "출금완료");
  EXPECT_EQ(TextOf(detail, "label_memo"), "메모");
  app->Tap("btn_moreInfo");
  EXPECT_THAT(phone.browser->opened, testing::ElementsAre("https://explorer.example/tx/0xaa"));

  server.Refuse("AI604", "error", "거래를 찾을 수 없습니다.");
  detail->DataProvider(history->Rows()[1]);
  Confirm("거래를 찾을 수 없습니다.");
  for (const char* label : {"label_status", "label_amount", "label_memo", "label_tradeoffID", "label_depositAddress"}) {
    EXPECT_EQ(TextOf(detail, label), "") << label;
  }
  EXPECT_EQ(detail->LinkURL(), "");
  EXPECT_EQ(detail->StatusIcon(), "withdraw");

  server.Reply("AI604", Detail("airdrop", "javascript:alert(1)"));
  detail->DataProvider(history->Rows()[1]);
  app->WaitForIdle();
  EXPECT_EQ(TextOf(detail, "label_status"), "");
  EXPECT_EQ(TextOf(detail, "label_amount"), "300");
  app->Tap("btn_moreInfo");
  EXPECT_EQ(phone.browser->opened.size(), 1u);
}

// A random box's tokens count as a deposit; each status of a detail has its text and icon.
TEST_F(OlderWalletTest, EachKindShowsItsIconAndEachStatusItsText) {
  OpenWithWallet();
  server.Reply("AI601", R"({"result": "ok", "result_text": "", "page_info": {"next_page": "false", "end_cursor": "0"},
    "list_type": 0, "token_data": {}, "data": [
    {"transaction_id": 1, "tx_hash": "0x01", "amount": "1", "date": "2026-03-01", "type": "randombox"},
    {"transaction_id": 2, "tx_hash": "0x02", "amount": "2", "date": "2026-03-02", "type": "deposit"},
    {"transaction_id": 3, "tx_hash": "0x03", "amount": "3", "date": "2026-03-03", "type": "failed"},
    {"transaction_id": 4, "tx_hash": "0x04", "amount": "4", "date": "2026-03-04", "type": "mining"},
    {"transaction_id": 5, "tx_hash": "0x05", "amount": "5", "date": "2026-03-05", "type": "exchange"}]})");
  app->Tap("QRB");
  app->WaitForIdle();
  app->Skip(0.6);
  WaitForHistoryList();
  const auto history = PopupOf<UIWalletHistoryPopup>(Genre::WALLET_HISTORY);
  std::map<std::string, std::string> kinds;
  for (const auto& cell : history->Object()->GetComponentsInChildren<UIWalletHistoryListItem>()) {
    if (cell->Object()->ActiveInHierarchy()) kinds[cell->Child<Text>("label_tokenName")->Value()] = cell->IconKind();
  }
  EXPECT_EQ(
      kinds,
      (std::map<std::string, std::string>{
          {"0x01", "deposit"}, {"0x02", "deposit"}, {"0x03", "failed"}, {"0x04", "mining"}, {"0x05", "exchange"}}));

  server.Reply("AI604", Detail("withdraw", ""));
  app->Tap("0x01");
  app->WaitForIdle();
  app->Skip(0.6);
  const auto detail = PopupOf<UIWalletDetailInfo>(Genre::WITHDRAW_DEPOSIT_DETAILINFO);
  ASSERT_TRUE(detail->IsShown());
  struct Case {
    const char* type;
    const char* text;
  };
  for (const Case& c : {Case{"deposit", "입금완료"}, Case{"withdraw", "출금완료"}, Case{"waiting", "확인중"},
                        Case{"failed", "거래실패"}}) {
    server.Reply("AI604", Detail(c.type, ""));
    detail->DataProvider(history->Rows()[0]);
    app->WaitForIdle();
    EXPECT_EQ(TextOf(detail, "label_status"), c.text) << c.type;
    EXPECT_EQ(detail->StatusIcon(), c.type) << c.type;
  }
}

// A filter takes the rows of the one before off the screen at once, also when its own page is refused.
TEST_F(OlderWalletTest, AFilterWhosePageIsRefusedShowsNoRowsOfTheOneBefore) {
  OpenWithWallet();
  server.Reply("AI601", kTwoRows);
  app->Tap("QRB");
  app->WaitForIdle();
  app->Skip(0.6);
  WaitForHistoryList();
  ASSERT_TRUE(app->Sees("0xaa"));
  server.Refuse("AI601", "error", "내역을 불러올 수 없습니다.");
  app->Tap("btn_withdraw");
  Confirm("내역을 불러올 수 없습니다.");
  EXPECT_FALSE(app->Sees("0xaa"));
  EXPECT_TRUE(app->SeesText("아직 거래 내역이 없어요"));
}

// After a withdrawal the history reloads from its first page and opens the movement that was sent.
TEST_F(OlderWalletTest, AReloadedHistoryOpensTheWithdrawalThatWasSent) {
  const auto hub = OpenWithWallet();
  app->Tap("QRB");
  app->WaitForIdle();
  server.Reply("AI601", kTwoRows);
  server.Reply("AI604", Detail("withdraw", ""));
  hub->CompleteRequestWithdraw("8");
  app->WaitForIdle();
  app->Wait(0.6);
  EXPECT_EQ(hub->CurrentPopup(), hub->Popup(Genre::WITHDRAW_DEPOSIT_DETAILINFO));
  EXPECT_EQ(server.LastRequest("AI604").Value("transaction_id"), "8");
  EXPECT_EQ(server.LastRequest("AI601").Value("end_cursor"), "");
}

TEST_F(OlderWalletTest, TheDepositAddressIsCopiedAndSharedAsTheRecordHoldsIt) {
  const auto hub = OpenWithWallet();
  const std::string address = PlayerInfo::GetInstnace()->_s_walletAddress();
  app->Tap("QRB");
  app->WaitForIdle();
  app->Tap("btn_letDeposit");
  app->Skip(0.6);
  EXPECT_EQ(TextOf(hub->Popup(Genre::DEPOSIT), "label_address"), address);
  app->Tap("btn_copyWalletAddress");
  app->WaitForText("클립 보드에 복사 되었습니다 !");
  app->Tap("btn_ok");
  EXPECT_EQ(phone.clipboard->text, address);
  app->Tap("btn_exportWalletAddress");
  ASSERT_FALSE(phone.application->intents.empty());
  EXPECT_THAT(phone.application->intents.back().data, testing::HasSubstr(address));
  EXPECT_THAT(phone.application->intents.back().data, testing::HasSubstr("지갑 주소 내보내기"));

  // An address stored while the popup is open is the one copied and shared, and shows at the next opening.
  const std::string later = address + "9";
  PlayerInfo::GetInstnace()->MakeWalletInfo(later);
  app->WaitUntil([&] { return !app->SeesText("클립 보드에 복사 되었습니다 !"); });
  app->Tap("btn_copyWalletAddress");
  app->WaitForText("클립 보드에 복사 되었습니다 !");
  app->Tap("btn_ok");
  EXPECT_EQ(phone.clipboard->text, later);
  app->Tap("btn_exportWalletAddress");
  EXPECT_THAT(phone.application->intents.back().data, testing::HasSubstr(later));
  EXPECT_EQ(TextOf(hub->Popup(Genre::DEPOSIT), "label_address"), address);
  hub->LaunchPopup(Genre::DEPOSIT, false);
  app->Skip(0.6);
  EXPECT_EQ(TextOf(hub->Popup(Genre::DEPOSIT), "label_address"), later);
}

// The held count follows the brand token's own row of the player record, wherever it stands.
TEST_F(OlderWalletTest, TheExchangeShowsTheQrbRowsCount) {
  auto& rows = PlayerInfo::GetInstnace()->PlayerData.myPage.symbol_list;
  rows = {{.symbol = "TMQ", .remainder_cnt = "48"}, {.symbol = "QRB", .remainder_cnt = "1250.5"}};
  const auto hub = OpenWithWallet();
  app->Tap("btn_exchangeQRBToLP");
  app->WaitForIdle();
  app->Skip(0.6);
  const auto exchange = hub->Popup(Genre::WALLET_LIST)->Child<UIWalletPopupBase>("exchangeQRBToLP");
  PlayerInfo::GetInstnace()->SetTokenCount("TMQ", "7");
  EXPECT_EQ(TextOf(exchange, "label_haveQRB"), "1250.5 QRB");
  PlayerInfo::GetInstnace()->SetTokenCount("QRB", "1000");
  EXPECT_EQ(TextOf(exchange, "label_haveQRB"), "1000 QRB");
  rows.pop_back();
  PlayerInfo::GetInstnace()->SetTokenCount("TMQ", "8");
  EXPECT_EQ(TextOf(exchange, "label_haveQRB"), "1000 QRB");
}

// The terms fill the exchange in their order up to the first that does not read as a number; the button stays off.
TEST_F(OlderWalletTest, TheExchangeStopsAtTheFirstTermThatIsNoNumber) {
  const auto hub = OpenWithWallet();
  struct Case {
    const char* patch;
    const char* ratio;
    const char* held;
    const char* basis;
    const char* bonus;
  };
  for (const Case& c :
       {Case{R"({"exchange_rate": "many"})", "", "", "", ""}, Case{R"({"user_qrb": "?"})", "1QRB = 120LP", "", "", ""},
        Case{R"({"bonus_rate": "x"})", "1QRB = 120LP", "1250.5 QRB", "120 LP", "x%"}}) {
    server.PatchReply("AI753", c.patch);
    app->Tap("btn_exchangeQRBToLP");
    app->WaitForIdle();
    app->Skip(0.6);
    const auto exchange = hub->Popup(Genre::WALLET_LIST)->Child<UIWalletPopupBase>("exchangeQRBToLP");
    EXPECT_EQ(TextOf(exchange, "label_exchangeRatioGuide"), c.ratio) << c.patch;
    EXPECT_EQ(TextOf(exchange, "label_haveQRB"), c.held) << c.patch;
    EXPECT_EQ(TextOf(exchange, "label_priceBasis"), c.basis) << c.patch;
    EXPECT_EQ(TextOf(exchange, "label_bonus"), c.bonus) << c.patch;
    EXPECT_EQ(TextOf(exchange, "label_totalExchanageLP"), "") << c.patch;
    EXPECT_FALSE(exchange->Child<Button>("btn_exchanage")->Interactable()) << c.patch;
    exchange->LaunchPanel(false);
  }
}

// Only an empty field counts as 0: spaces read as no number, and the points shown stay as they were.
TEST_F(OlderWalletTest, TheExchangePointsFollowTheFieldAsTyped) {
  const auto hub = OpenWithWallet();
  app->Tap("btn_exchangeQRBToLP");
  app->WaitForIdle();
  app->Skip(0.6);
  const auto exchange = hub->Popup(Genre::WALLET_LIST)->Child<UIWalletPopupBase>("exchangeQRBToLP");
  struct Case {
    const char* typed;
    const char* points;
  };
  for (const Case& c : {Case{" 3 ", "396 LP"}, Case{"   ", "396 LP"}, Case{"", "0 LP"}, Case{"10000", "1,320,000 LP"},
                        Case{"열", "1,320,000 LP"}}) {
    app->Type("input_exchangeQRB", c.typed);
    EXPECT_EQ(TextOf(exchange, "label_totalExchanageLP"), c.points) << '"' << c.typed << '"';
  }
}

// The bonus fraction is single precision: 35 % is a little under 0.35, so 10 points and their bonus stay below 13.5.
TEST_F(OlderWalletTest, TheExchangeBonusIsHeldInSinglePrecision) {
  const auto hub = OpenWithWallet();
  server.PatchReply("AI753", R"({"exchange_rate": "1", "bonus_rate": "35"})");
  app->Tap("btn_exchangeQRBToLP");
  app->WaitForIdle();
  app->Skip(0.6);
  const auto exchange = hub->Popup(Genre::WALLET_LIST)->Child<UIWalletPopupBase>("exchangeQRBToLP");
  app->Type("input_exchangeQRB", "10");
  EXPECT_EQ(TextOf(exchange, "label_totalExchanageLP"), "13 LP");
}

// The secret comes percent-escaped in either case of hex, a "+" of its Base64 left as it is; one that does not
// decipher is told, and nothing of the set-up opens.
TEST_F(OlderWalletTest, TheSecretIsDecodedOnceAndADamagedOneStopsTheSetUp) {
  OpenWithWallet();
  const auto otp = UIWalletOTPPanel::Instance();
  // A secret whose cipher text holds all three of "+", "/" and "=".
  std::string secret = "JBSWY3DPEHPK3PXP";
  std::string sealed = RequestCipher::EncryptedString(secret);
  for (int i = 0; sealed.find('+') == std::string::npos || sealed.find('/') == std::string::npos; ++i) {
    secret = "JBSWY3DPEHPK3PX" + std::string(1, static_cast<char>('A' + i));
    sealed = RequestCipher::EncryptedString(secret);
  }
  ASSERT_NE(sealed.find('='), std::string::npos);
  const std::string sent = Replace(Replace(sealed, "/", "%2F"), "=", "%3d");
  server.Reply("AI729", R"({"result": "ok", "result_text": "", "secret": ")" + sent + R"("})");
  otp->RequestOTPKey();
  app->WaitForIdle();
  app->Wait(1);
  EXPECT_EQ(otp->_s_otpSecretKey(), secret);
  EXPECT_TRUE(otp->IsShown());

  // Copied at the secret step; the clipboard is cleared as the panel goes, unless the member copied something since.
  otp->LaunchPopup(UIWalletOTPPanel::OTPPANEL_POPUP::INPUT_2FA_CODE);
  app->Wait(0.6);
  EXPECT_EQ(phone.clipboard->text, secret);
  otp->LaunchPanel(false);
  EXPECT_EQ(phone.clipboard->text, "");
  otp->LaunchPanel(true);
  app->Wait(0.6);
  otp->CopySecret();
  phone.clipboard->text = "내 메모";
  otp->LaunchPanel(false);
  EXPECT_EQ(phone.clipboard->text, "내 메모");

  server.Reply("AI729", R"({"result": "ok", "result_text": "", "secret": "bm90IGEgc2VjcmV0%3d"})");
  otp->RequestOTPKey();
  app->WaitForIdle();
  Confirm(UIWalletOTPPanel::kBadSecretNotice);
  app->Wait(0.6);
  EXPECT_FALSE(otp->IsShown());
}

// With no clipboard to take it, the secret is not said to be copied.
TEST_F(OlderWalletTest, WithoutAClipboardTheSecretIsNotSaidToBeCopied) {
  OpenWithWallet();
  const auto otp = UIWalletOTPPanel::Instance();
  otp->DataProvider("JBSWY3DPEHPK3PXP");
  otp->LaunchPanel(true);
  app->Wait(0.6);
  otp->LaunchPopup(UIWalletOTPPanel::OTPPANEL_POPUP::INPUT_2FA_CODE);
  app->Wait(0.6);
  engine::Provide<platform::Clipboard>(nullptr);
  app->Tap("btn_copy");
  app->WaitForIdle();
  EXPECT_FALSE(app->SeesText(UIWalletOTP_2factorInputPanel::kCopiedMessage));
}

// The pad's last key is 0. A full code goes once; a digit beyond it is refused, and changing one sends the code again
// with the next attempt number, which starts from 1 at each opening.
TEST_F(OlderWalletTest, TheCodePadCountsItsAttempts) {
  OpenWithWallet();
  PlayerInfo::GetInstnace()->SetHasOTPKey(true);
  const auto otp = UIWalletOTPPanel::Instance();
  int continued = 0;
  otp->SetAfterOTPCertificate({this, [&] { ++continued; }});
  otp->ChangeOTPValidateState(UIWalletOTPPanel::OTP_VALID_STATE::ONLY_WITHDRAW);
  otp->LaunchPanel(true);
  app->Skip(0.6);
  for (const char* key : {"btn_dial0", "btn_dial9", "btn_dial1", "btn_dial8", "btn_dial2", "btn_dial9"}) app->Tap(key);
  app->Skip(0.6);
  EXPECT_EQ(otp->GetOTPNumber(), "102930");
  EXPECT_EQ(otp->GetAttemptOTPCnt(), 1);
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(otp->IsShown());

  // While registering, the pad stays, and the server judges each attempt.
  server.Refuse("AI730", "otp_error", "OTP 번호가 올바르지 않습니다.", Sandbox::kAlways);
  otp->ChangeOTPValidateState(UIWalletOTPPanel::OTP_VALID_STATE::REQUEST_SECRET_KEY);
  otp->LaunchPanel(true);
  app->Wait(0.6);
  const auto pad = otp->CurrentStep()->GetComponent<UIWalletOTP_confirmCode>();
  for (int digit : {1, 2, 3, 4, 5, 6, 7}) pad->AddCertificationCode(digit);
  Confirm("OTP 번호가 올바르지 않습니다.");
  EXPECT_THAT(pad->Entered(), testing::ElementsAre(1, 2, 3, 4, 5, 6));
  pad->RemoveBackKey();
  pad->AddCertificationCode(10);
  Confirm("OTP 번호가 올바르지 않습니다.");
  ASSERT_EQ(server.Count("AI730"), 2);
  EXPECT_EQ(otp->GetOTPNumber(), "123450");
  EXPECT_EQ(otp->GetAttemptOTPCnt(), 2);
  EXPECT_EQ(continued, 1);
}

// A code the server takes goes on to the owner, which alone sets the state back for the next use.
TEST_F(OlderWalletTest, ARegisteredCodeHandsTheStateBackToTheOwner) {
  OpenWithWallet();
  PlayerInfo::GetInstnace()->SetHasOTPKey(true);
  const auto otp = UIWalletOTPPanel::Instance();
  UIWalletOTPPanel::OTP_VALID_STATE seen = UIWalletOTPPanel::OTP_VALID_STATE::ONLY_WITHDRAW;
  otp->SetAfterOTPCertificate({this, [&] { seen = otp->GetOTPValidateState(); }});
  otp->ChangeOTPValidateState(UIWalletOTPPanel::OTP_VALID_STATE::REQUEST_SECRET_KEY);
  otp->DataProvider("JBSWY3DPEHPK3PXP");
  otp->LaunchPanel(true);
  app->Wait(0.6);
  server.Reply("AI730", R"({"result": "ok", "result_text": ""})");
  const auto pad = otp->CurrentStep()->GetComponent<UIWalletOTP_confirmCode>();
  for (int digit : {1, 2, 3, 4, 5, 6}) pad->AddCertificationCode(digit);
  Confirm("OTP 등록 완료");
  EXPECT_EQ(seen, UIWalletOTPPanel::OTP_VALID_STATE::REQUEST_SECRET_KEY);
  EXPECT_EQ(otp->GetOTPValidateState(), UIWalletOTPPanel::OTP_VALID_STATE::REQUEST_SECRET_KEY);
  app->Wait(0.6);
  EXPECT_FALSE(otp->IsShown());
}

}  // namespace
}  // namespace Trovi
