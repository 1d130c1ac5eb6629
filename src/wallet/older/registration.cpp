/*
 * Registers the older wallet's components and the gallery entries that show its screens. The
 * entries are built from openers that take the member's steps through the hub, UIWalletPanel: each
 * does its part, waits, and then runs the step it was given, so a deeper screen is reached by
 * nesting steps. All but the first entry begin with WithWallet, which opens the hub; the steps
 * after it rely on the hub being there.
 */
#include "wallet/older/registration.h"

#include <functional>

#include "core/player/player_info.h"
#include "engine/scene/gallery.h"
#include "wallet/older/ui_wallet_address_popups.h"
#include "wallet/older/ui_wallet_detail_info.h"
#include "wallet/older/ui_wallet_exchange_popup.h"
#include "wallet/older/ui_wallet_history_popup.h"
#include "wallet/older/ui_wallet_list_popup.h"
#include "wallet/older/ui_wallet_otp_panel.h"
#include "wallet/older/ui_wallet_panel.h"
#include "wallet/older/ui_wallet_withdraw_popup.h"

namespace Trovi {
namespace {

using Genre = UIWalletPanel::POPUP_GENRE;

// One row of each of six types, with whole and broken amounts and one empty tx_hash, so that a
// single screen shows the differing rows.
constexpr char kHistory[] = R"({"result": "ok", "result_text": "",
  "page_info": {"next_page": "false", "end_cursor": "0"}, "list_type": 0, "token_data": {},
  "data": [
    {"transaction_id": 7, "tx_hash": "0x3f9c2a71be04d5e8a6c1f0b2d4e7a9c35b8d1e6f", "amount": "300", "date": "2026-03-02 18:20:11", "type": "withdraw"},
    {"transaction_id": 6, "tx_hash": "", "amount": "120.5", "date": "2026-03-01 09:12:40", "type": "exchange"},
    {"transaction_id": 5, "tx_hash": "0x8d41c07e92a3bf6015d7e48c2a9f3b60e1d5c7a4", "amount": "1000", "date": "2026-02-27 14:03:55", "type": "deposit"},
    {"transaction_id": 4, "tx_hash": "0xa1b2c3d4e5f60718293a4b5c6d7e8f9012345678", "amount": "50", "date": "2026-02-25 11:47:02", "type": "randombox"},
    {"transaction_id": 3, "tx_hash": "0x0f1e2d3c4b5a69788796a5b4c3d2e1f0aabbccdd", "amount": "2.75", "date": "2026-02-20 08:30:00", "type": "mining"},
    {"transaction_id": 2, "tx_hash": "0x55aa66bb77cc88dd99ee00ff11aa22bb33cc44dd", "amount": "75", "date": "2026-02-18 21:15:33", "type": "failed"}]})";
// Belongs to the first row of kHistory: the same hash, amount and type. The detail entry clicks
// that row, so the two have to be changed together.
constexpr char kDetail[] = R"({"result": "ok", "result_text": "", "data": {"coin_symbol": "QRB", "amount": "300",
  "to_address": "0x9e7d5c3b1a0f2e4d6c8b0a1f3e5d7c9b2a4f6e8d", "user_from_address": "0x1c3e5a7f9b2d4f6a8c0e1b3d5f7a9c2e4b6d8f0a",
  "commission": "5", "memo": "친구에게 보내요", "tx_hash": "0x3f9c2a71be04d5e8a6c1f0b2d4e7a9c35b8d1e6f",
  "etherscan_url": "https://explorer.example/tx/0x3f9c2a71be04d5e8a6c1f0b2d4e7a9c35b8d1e6f", "type": "withdraw"}})";

// Looked up at each use and not kept, because the hub is there only after UIWalletPanel::Open.
Ref<UIWalletPanel> Hub() { return UIWalletPanel::Instance(); }

using Step = std::function<void()>;

// After `seconds`, on the hub's clock, so that the replies before it have come.
void Then(double seconds, Step step) {
  // An empty step schedules nothing, which lets each opener be used as the end of a chain.
  if (step) Hub()->After(seconds, {Hub().Get(), std::move(step)});
}

template <class Popup>
Ref<Popup> Shown(Genre genre) {
  // The caller names both the genre and the class, and the two have to belong together.
  return Hub()->Popup(genre)->GetComponent<Popup>();
}

// The member makes a wallet, as the first popup offers, and the hub goes on to the list; then `next`.
void WithWallet(bool hasOtpKey, Step next = nullptr) {
  // Set before the hub opens, on the shared player info, so that the screens after it find the
  // state that the entry wants.
  PlayerInfo::GetInstnace()->SetHasOTPKey(hasOtpKey);
  UIWalletPanel::Open();
  // The step is captured by copy, since it runs after WithWallet has returned.
  Then(0.1, [next] {
    Shown<UIWalletMakePopup>(Genre::MAKE_WALLET)->MakeWallet();
    // With the 0.1 seconds before it, `next` runs about 1.3 seconds after the opening.
    Then(1.2, next);
  });
}

void OpenQrbHistory(Step next = nullptr) {
  WithWallet(true, [next] {
    Shown<UIWalletListPopup>(Genre::WALLET_LIST)
        ->OnClickWalletListItem(UIWalletListClickEvent(UIWalletListItem::S_CLICK_WALLETLIST_ITEM_EVENT, 0, "1250.5"));
    Then(1.2, next);
  });
}

void OpenWithdraw(bool hasOtpKey, Step next = nullptr) {
  WithWallet(hasOtpKey, [next] {
    // No list item is clicked on this path, so the balance is given to the hub by hand, before the
    // withdraw popup is launched.
    Hub()->UpdateWalletTokenCount("1250.5");
    Hub()->LaunchPopup(Genre::WITHDRAW, false);
    Then(1.2, next);
  });
}

void ConfirmWithdraw(Step next = nullptr) {
  OpenWithdraw(true, [next] {
    // The literal is known to parse, so the result is used without a check. It lies 16 below the
    // balance of 1250.5 that OpenWithdraw sets.
    UIWalletWithdrawPopup::Instance()->RequestWithdraw(*AmountText::Parse("1234.5"),
                                                       "0x9e7d5c3b1a0f2e4d6c8b0a1f3e5d7c9b2a4f6e8d", "친구에게 보내요");
    Then(1.2, next);
  });
}

void OpenExchange(Step next = nullptr) {
  WithWallet(true, [next] {
    // The exchange panel is a child of the list popup and has no genre of its own, so it is
    // reached through WALLET_LIST.
    Hub()->Popup(Genre::WALLET_LIST)->Child<UIWalletExchangeQBRToLP>("exchangeQRBToLP")->LaunchPanel(true);
    Then(1.2, next);
  });
}

void AddGalleryEntries() {
  using Stage = GalleryEntry::Stage;
  constexpr auto kSignedIn = Stage::SignedIn;
  // Shared by the history and the detail entry. The empty entry takes the same steps without it,
  // and the loading entry holds the answer to this command for 8 seconds.
  const GalleryEntry::Answer history{.command = "AI601", .reply = kHistory};
  AddToGallery({"wallet/older_make_wallet", [] { UIWalletPanel::Open(); }, kSignedIn, 3});
  AddToGallery({"wallet/older_wallet_list", [] { WithWallet(true); }, kSignedIn, 4});
  AddToGallery({"wallet/older_history", [] { OpenQrbHistory(); }, kSignedIn, 4.5, {history}});
  AddToGallery({"wallet/older_history_empty", [] { OpenQrbHistory(); }, kSignedIn, 4.5});
  AddToGallery({"wallet/older_history_loading",
                [] { OpenQrbHistory(); },
                kSignedIn,
                4,
                {{.command = "AI601", .holdSeconds = 8}}});
  const auto detail = [] {
    // The row is clicked only after OpenQrbHistory's wait, as the list needs its history before it
    // has an item 0.
    OpenQrbHistory([] {
      Shown<UIWalletHistoryPopup>(Genre::WALLET_HISTORY)->OnClickedItemEvent(QuarnoViewListClickItemEvent({}, 0));
    });
  };
  // Needs both replies: the first gives the row to click, the second answers the click.
  AddToGallery({"wallet/older_detail", detail, kSignedIn, 5, {history, {.command = "AI604", .reply = kDetail}}});
  AddToGallery({"wallet/older_deposit", [] { OpenQrbHistory([] { Hub()->LaunchPopup(Genre::DEPOSIT, false); }); },
                kSignedIn, 5});
  AddToGallery({"wallet/older_withdraw_input", [] { OpenWithdraw(true); }, kSignedIn, 4});
  AddToGallery({"wallet/older_withdraw_confirm", [] { ConfirmWithdraw(); }, kSignedIn, 4.5});
  // The waits add up: 1.3 seconds to the withdraw popup, 2.5 to the request, 3.7 to the code
  // panel. A longer wait in any opener moves all the steps after it.
  AddToGallery({"wallet/older_otp_code",
                [] { ConfirmWithdraw([] { UIWalletOTPPanel::Instance()->LaunchPanel(true); }); }, kSignedIn, 5});
  AddToGallery({"wallet/older_withdraw_password",
                [] {
                  ConfirmWithdraw([] {
                    // Opens the password popup directly, without passing through the code panel.
                    UIWalletWithdrawPopup::Instance()->LaunchPopup(
                        UIWalletWithdrawPopup::WITHDRAW_POPUP::INPUT_PW_POPUP);
                  });
                },
                kSignedIn, 5});
  // The same opener as for the withdraw input; only the missing OTP key makes the difference.
  AddToGallery({"wallet/older_otp_setting", [] { OpenWithdraw(false); }, kSignedIn, 4.5});
  AddToGallery({"wallet/older_otp_secret",
                [] {
                  OpenWithdraw(false, [] {
                    UIWalletOTPPanel::Instance()->LaunchPopup(UIWalletOTPPanel::OTPPANEL_POPUP::INPUT_2FA_CODE);
                  });
                },
                kSignedIn, 5});
  AddToGallery({"wallet/older_exchange", [] { OpenExchange(); }, kSignedIn, 4.5});
  AddToGallery({"wallet/older_exchange_password",
                [] {
                  OpenExchange([] {
                    // Taken as the base class, since launching is all that is needed of it here.
                    Hub()->Popup(Genre::WALLET_LIST)->Child<UIWalletPopupBase>("input_pwPanel")->LaunchPanel(true);
                  });
                },
                kSignedIn, 5});
}

}  // namespace

void RegisterOlderWallet() {
  RegisterComponents<UIWalletPanel, UIWalletMakePopup, UIWalletDepositPopup, UIWalletListPopup, UIWalletListItem,
                     UIWalletHistoryPopup, UIWalletHistoryListItem, UIWalletDetailInfo>();
  RegisterComponents<UIWalletOTPPanel, UIWalletOTP_settingPanel, UIWalletOTP_2factorInputPanel, UIWalletOTP_confirmCode,
                     UIWalletWithdrawPopup, UIWalletWithdraw_inputPopup, UIWalletWithdraw_inputConfirmPopup,
                     UIWalletWithdraw_inputPW, UIWalletExchangeQBRToLP, UIWalletExchangeQRBToLP_inputPW>();
  AddGalleryEntries();
}

}  // namespace Trovi
