/*
 * Opens the older wallet and switches between its popups, remembering the one launched last.
 * Open() creates the hub when there is none; Awake() registers it and finds the popups, and each
 * opening resets them before choosing the first by whether the member has a wallet. Other classes
 * find the hub through Instance() and name the popup they want by genre. Results pass through here
 * as well: the commission goes to the withdraw step that is showing, a withdrawal's transaction id
 * to the history.
 */
#include "wallet/older/ui_wallet_panel.h"

#include "api/wallet.h"
#include "core/overlay/message_box.h"
#include "core/player/player_info.h"
#include "engine/base/per_run.h"
#include "engine/scene/tween.h"
#include "net/command/web_net_manager.h"
#include "wallet/older/ui_wallet_history_popup.h"
#include "wallet/older/ui_wallet_list_popup.h"
#include "wallet/older/ui_wallet_withdraw_popup.h"
#include "wallet/wizards/wallet_popups.h"

namespace Trovi {
namespace {

struct PanelSlot {
  Ref<UIWalletPanel> panel;
};

}  // namespace

Ref<UIWalletPanel> UIWalletPanel::Instance() { return PerRun<PanelSlot>().panel; }

Ref<UIWalletPanel> UIWalletPanel::Open() {
  if (!Instance()) SceneObject::Instantiate(kTemplate);
  // Looked up again because Awake() of the new object fills the slot; the panel can be used here
  // only once that has run.
  const auto panel = Instance();
  panel->LaunchPanel(true);
  return panel;
}

void UIWalletPanel::Awake() {
  PerRun<PanelSlot>().panel = this;
  popup_makeWallet = Child<UIWalletPopupBase>("popup_makeWallet");
  popup_walletList = Child<UIWalletPopupBase>("popup_walletList");
  popup_walletHistory = Child<UIWalletPopupBase>("popup_walletHistory");
  popup_detailInfoWallet = Child<UIWalletPopupBase>("popup_detailInfoWallet");
  popup_deposit = Child<UIWalletPopupBase>("popup_deposit");
  popup_withDraw = Child<UIWalletPopupBase>("popup_withDraw");
  popup_otpPanel = Child<UIWalletPopupBase>("popup_otpPanel");
  // The reply of the withdrawal check opens the withdraw popup over whatever is showing.
  _whileAlive.Add(WalletEvents().WithdrawPanelAsked, this, [this] { LaunchPopup(POPUP_GENRE::WITHDRAW, false); });
}

void UIWalletPanel::LaunchPanel(bool b_showFlag) {
  Object()->SetActive(true);
  Tween::StopAll(this);
  if (!b_showFlag) return;
  // The reset comes first: run after LaunchPopup() it would hide the popup just chosen and forget
  // it.
  SetStage();
  LaunchPopup(PlayerInfo::GetInstnace()->HaveMyWallet() ? POPUP_GENRE::WALLET_LIST : POPUP_GENRE::MAKE_WALLET, true);
}

void UIWalletPanel::SetStage() {
  curLaunchPopup = nullptr;
  for (const auto& popup : {popup_makeWallet, popup_walletList, popup_walletHistory, popup_detailInfoWallet,
                            popup_deposit, popup_withDraw, popup_otpPanel}) {
    if (popup->IsShown()) popup->Deactivate();
  }
  // Asked for at every opening, though the reply is used only if a withdraw step is showing when
  // it arrives.
  RequestWithdrawFeesInfo();
}

Ref<UIWalletPopupBase> UIWalletPanel::Popup(POPUP_GENRE genre) const {
  switch (genre) {
    case POPUP_GENRE::MAKE_WALLET:
      return popup_makeWallet;
    case POPUP_GENRE::WALLET_LIST:
      return popup_walletList;
    case POPUP_GENRE::WALLET_HISTORY:
      return popup_walletHistory;
    case POPUP_GENRE::WITHDRAW:
      return popup_withDraw;
    case POPUP_GENRE::OTP_PANEL:
      return popup_otpPanel;
    case POPUP_GENRE::DEPOSIT:
      return popup_deposit;
    case POPUP_GENRE::WITHDRAW_DEPOSIT_DETAILINFO:
      return popup_detailInfoWallet;
    default:
      return nullptr;
  }
}

// A kind without a popup is reported, and the current popup is shown again.
void UIWalletPanel::LaunchPopup(POPUP_GENRE popup, bool b_closePrevPanel) {
  // Without the flag the previous popup stays open beneath the new one. Only the last is
  // remembered: after the list and then the history without the flag, a launch with it closes the
  // history and leaves the list.
  if (curLaunchPopup && b_closePrevPanel) curLaunchPopup->LaunchPanel(false);
  if (const auto chosen = Popup(popup)) {
    curLaunchPopup = chosen;
  } else {
    ShowMessageBox(kBadGenreMessage);
  }
  // Still null when an unknown genre is asked for before any popup was launched; then only the
  // message appears.
  if (curLaunchPopup) curLaunchPopup->LaunchPanel(true);
}

void UIWalletPanel::RequestWithdrawFeesInfo() {
  auto& api = GetApi<API::GetWithDrawCommission>();
  api.RequestData().symbol = PlayerInfo::QRB_SYMBOL;
  api.CompleteMsg = {this, &UIWalletPanel::CompleteGetWithDrawCommission};
  api.Request();
}

void UIWalletPanel::CompleteGetWithDrawCommission(const API::GetWithDrawCommissionResponse& response) {
  // The confirm step is tried first and takes the commission alone, even if the input step is
  // showing too. With neither on show the reply is dropped.
  if (const auto confirm = UIWalletWithdraw_inputConfirmPopup::Instance(); confirm && confirm->IsShown()) {
    return confirm->UpdateWithdrawFees(response.commission);
  }
  if (const auto input = UIWalletWithdraw_inputPopup::Instance(); input && input->IsShown()) {
    input->UpdateWithdrawFees(response.commission);
  }
}

// Refreshes the list without launching it, so the current popup does not change.
void UIWalletPanel::ReloadWalletList() { popup_walletList->GetComponent<UIWalletListPopup>()->ReloadData(); }

void UIWalletPanel::CompleteRequestWithdraw(const std::string& s_transactionID) {
  popup_walletHistory->GetComponent<UIWalletHistoryPopup>()->ReLoadHistoryList(s_transactionID);
}

}  // namespace Trovi
