/*
 * Registers the wallet's component types and lists its screens in the gallery. Each entry pairs a
 * name with a function that opens the screen and the stage it needs, and some add a sample reply
 * for a named command. The openers prepare shared state first, the player's wallet or a popup's
 * parameter, and then show the screen that reads it. Entries that go through UIMainPageManager use
 * Stage::Home, the popups Stage::SignedIn.
 */
#include "wallet/page/registration.h"

#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "main/shell/ui_main_page_manager.h"
#include "wallet/page/ui_barcode_popup.h"
#include "wallet/page/ui_qrb_pay_barcode_popup.h"
#include "wallet/page/ui_qrb_pay_page.h"
#include "wallet/page/ui_wallet_deposit_popup.h"
#include "wallet/page/ui_wallet_history_cell.h"
#include "wallet/page/ui_wallet_history_detail_popup.h"
#include "wallet/page/ui_wallet_info_popup.h"
#include "wallet/page/ui_wallet_page_tutorial_popup.h"
#include "wallet/page/wallet_page.h"

namespace Trovi {
namespace {

using Stage = GalleryEntry::Stage;

void OpenPayPage() {
  // Without a main page manager this does nothing.
  if (const auto pages = UIMainPageManager::Instance()) pages->ChangeToggle(PAGE_TYPE::QRB_PAY_TYPE);
}

void OpenPayBarcode(int cardType) {
  // Param gives a reference to the popup's own parameter, so the card type is written in place
  // before the popup is shown with it.
  auto& param = UIQRBPayBarcodePopUp::Param();
  param.CardType = cardType;
  ShowPopup<UIQRBPayBarcodePopUp>(param);
}

using STATUS_TYPE = API::GetWalletListResponse::STATUS_TYPE;

constexpr char kWalletAddress[] = "0x4c1d0e8b2a7f93c6d5e4f1a2b3c4d5e6f7a8b9c0";

// Writes to the shared PlayerInfo and not to a screen, so it must run before the screen that reads
// the wallet is opened.
void GiveWallet() { PlayerInfo::GetInstnace()->MakeWalletInfo(kWalletAddress); }

// Only a player with a wallet reaches a token's detail: its address card shows that wallet.
void OpenTokenDetail() {
  GiveWallet();
  UIWalletInfoPopUp::Open("QRB", STATUS_TYPE::IN_USE_TYPE, "");
}

void OpenMovement(uint64_t number) {
  auto& param = UIWalletHistoryDetailPopUp::Param();
  // The number is a transaction_id as the history rows carry it.
  param.TransactionID = number;
  ShowPopup<UIWalletHistoryDetailPopUp>(param);
}

// Five movements, newest first, each of a different type, with signed amounts of both directions;
// next_page is "false", so the list ends here. The token's rates and limits are quoted texts,
// while kWalletRows gives them as bare numbers. A raw string keeps its line breaks, so a line may
// break only between JSON tokens, never inside a quoted text.
constexpr char kHistory[] = R"({"result": "ok", "result_text": "",
  "page_info": {"next_page": "false", "end_cursor": "0"}, "list_type": 1,
  "data": [
    {"transaction_id": 5, "tx_hash": "", "amount": "-100", "date": "2026-12-28 18:20", "type": "exchange"},
    {"transaction_id": 4, "tx_hash": "", "amount": "-250.5", "date": "2026-12-27 09:02", "type": "withdraw"},
    {"transaction_id": 3, "tx_hash": "", "amount": "+12.75", "date": "2026-12-26 21:40", "type": "mining"},
    {"transaction_id": 2, "tx_hash": "", "amount": "+3", "date": "2026-12-25 12:00", "type": "randombox"},
    {"transaction_id": 1, "tx_hash": "", "amount": "+1000", "date": "2026-12-24 08:15", "type": "deposit"}],
  "token_data": {"token_name": "QRB", "token_count": "662.25", "bonus_rate": "10", "exchange_rate": "120",
    "exchange_token_to_lp_limit": "1000", "exchange_token_to_lp_daily_limit": "5000", "current_price": "45000123",
    "high_price": "45100000.5", "low_price": "0.129", "withdraw_commission": "5", "withdraw_commission_symbol": "QRB",
    "minimum_withdraw_amount": "100"}})";
// The detail of movement 4 in kHistory: the same 250.5, here without its sign, and the same
// commission of 5. Change the two together, or the list and the detail will disagree.
constexpr char kWithdrawal[] = R"({"result": "ok", "result_text": "", "data": {"coin_symbol": "QRB",
  "amount": "250.5", "to_address": "0x8f3a55c1e2b94d7a0c6e1f2d3b4a59687c0d1e2f", "user_from_address":
  "0x1b2c3d4e5f60718293a4b5c6d7e8f90a1b2c3d4e", "commission": "5", "memo": "거래소로 보내기", "tx_hash": "",
  "etherscan_url": "", "type": "withdraw"}})";

// The wallet page stands in the main scene's place for pages, over the one shown.
void OpenWalletPage() { UIMainPageManager::ShowPageOfOtherScene<WalletPage>("Wallet_Page"); }

// Three rows that differ in status (1, 3 and 0) and in figures: the first holds 1250.5 tokens, the
// second none but has prices, and the third is zero throughout. The prices run from 0.129 to
// 45000123, so both long and short numbers meet the layout.
constexpr char kWalletRows[] = R"({"result": "ok", "result_text": "", "wallet_data": [
  {"market_price": {"current": "0.53", "high": "45000123", "low": "0.129"}, "status": 1,
   "token_list": {"token_name": "QRB", "token_count": "1250.5", "bonus_rate": 10, "exchange_rate": 120,
     "exchange_token_to_lp_limit": 1000, "exchange_token_to_lp_daily_limit": 5000, "token_image": "",
     "homepage": "", "kakao_url": "", "symbol_name_kr": "큐알비", "symbol_name_en": "QRB Token",
     "withdraw_commission_symbol": "QRB", "withdraw_commission": "5", "minimum_withdraw_amount": "100"}},
  {"market_price": {"current": "42.1", "high": "45.2", "low": "41.7"}, "status": 3,
   "token_list": {"token_name": "TMQ", "token_count": "0", "bonus_rate": 5, "exchange_rate": 40,
     "exchange_token_to_lp_limit": 1000, "exchange_token_to_lp_daily_limit": 5000, "token_image": "",
     "homepage": "", "kakao_url": "", "symbol_name_kr": "티엠큐", "symbol_name_en": "TMQ Token",
     "withdraw_commission_symbol": "TMQ", "withdraw_commission": "10", "minimum_withdraw_amount": "50"}},
  {"market_price": {"current": "0", "high": "0", "low": "0"}, "status": 0,
   "token_list": {"token_name": "ORLA", "token_count": "0", "bonus_rate": 0, "exchange_rate": 0,
     "exchange_token_to_lp_limit": 0, "exchange_token_to_lp_daily_limit": 0, "token_image": "",
     "homepage": "", "kakao_url": "", "symbol_name_kr": "오를라", "symbol_name_en": "ORLA",
     "withdraw_commission_symbol": "ORLA", "withdraw_commission": "0", "minimum_withdraw_amount": "0"}}]})";

// The result is "ok", so the request itself succeeds and only the barcode text is bad.
constexpr char kDamagedBarcode[] = R"({"result": "ok", "result_text": "", "barcode": "not a sealed number"})";

}  // namespace

void RegisterWalletPage() {
  // A component type added to these screens belongs in this list too.
  RegisterComponents<UIQRBPayPage, UIQRBPayCardCell, UIQRBPayBarcodePopUp, UIQRBPayEnableStoreCell, UIWalletInfoPopUp,
                     UIWalletHistoryCell, UIWalletHistoryDetailPopUp, WalletPage, UIWalletCell, UIBarcodePopUp,
                     UIWalletDepositPopUp, UIWalletPageTutorialPopUp>();

  // Gives the player no wallet and names no reply, unlike the next entry, which opens the same
  // page with both.
  AddToGallery({"wallet/wallet_page_create", OpenWalletPage, Stage::Home});
  AddToGallery({"wallet/wallet_page",
                [] {
                  // The wallet comes first, so that the page finds it when it opens.
                  GiveWallet();
                  OpenWalletPage();
                },
                Stage::Home,
                1,
                {{.command = "AI603", .reply = kWalletRows}}});
  AddToGallery({"wallet/barcode", UIBarcodePopUp::Open, Stage::SignedIn});
  AddToGallery({"wallet/barcode_shown",
                [] {
                  UIBarcodePopUp::Open();
                  // The same call the popup's GS25 button makes. It must follow Open, because the
                  // popup found is used at once without a null check.
                  FindOpenPopup<UIBarcodePopUp>()->RequestBarcode(UIBarcodePopUp::BARCODE_TYPE::GS25);
                },
                Stage::SignedIn, 2});
  AddToGallery({"wallet/barcode_promotion",
                [] {
                  UIBarcodePopUp::Open();
                  // Comes after Open, because the popup's Show hides the promotion panel.
                  FindOpenPopup<UIBarcodePopUp>()->ShowQRBGiftCard();
                },
                Stage::SignedIn});
  AddToGallery({"wallet/deposit_address",
                [] {
                  // Without this the deposit popup would open for a player who was given no
                  // address here.
                  GiveWallet();
                  ShowPopup<UIWalletDepositPopUp>();
                },
                Stage::SignedIn});
  AddToGallery({"wallet/page_tutorial", [] { ShowPopup<UIWalletPageTutorialPopUp>(); }, Stage::SignedIn});

  // Answers the token detail with the five movements of kHistory; the entry below opens the same
  // detail but names no reply.
  AddToGallery({"wallet/token_detail", OpenTokenDetail, Stage::SignedIn, 1, {{.command = "AI601", .reply = kHistory}}});
  AddToGallery({"wallet/token_detail_empty", OpenTokenDetail, Stage::SignedIn});
  AddToGallery({"wallet/token_movement",
                [] { OpenMovement(4); },
                Stage::SignedIn,
                1,
                {{.command = "AI604", .reply = kWithdrawal}}});

  AddToGallery({"wallet/pay_page", OpenPayPage, Stage::Home, 2});
  // Card types 0 and 1 each get an entry; the damaged one below uses 0 again, so it differs from
  // this one in its reply and not in its card.
  AddToGallery({"wallet/pay_barcode", [] { OpenPayBarcode(0); }, Stage::SignedIn, 2});
  AddToGallery({"wallet/pay_barcode_gs25", [] { OpenPayBarcode(1); }, Stage::SignedIn, 2});
  AddToGallery({"wallet/pay_barcode_damaged",
                [] { OpenPayBarcode(0); },
                Stage::SignedIn,
                1,
                {{.command = "AI606", .reply = kDamagedBarcode}}});
}

}  // namespace Trovi
