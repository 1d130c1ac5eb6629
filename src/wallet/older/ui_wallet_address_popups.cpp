#include "wallet/older/ui_wallet_address_popups.h"

#include "api/wallet.h"
#include "core/overlay/message_box.h"
#include "core/player/player_info.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "platform/clipboard.h"
#include "startup/device/custom_android_native.h"
#include "wallet/older/ui_wallet_panel.h"

namespace Trovi {

void UIWalletMakePopup::AddEvent() {
  UIWalletPopupBase::AddEvent();
  btn_makeWallet = Child<Button>("btn_makeWallet");
  btn_makeWallet->OnClick.Add(this, [this] {
    MakeWallet();
    PlayClick();
  });
}

void UIWalletMakePopup::SetStage() { btn_makeWallet->SetInteractable(true); }

// Each click asks again; the server answers a member who has a wallet with that wallet. The reply is heard although
// nothing here is asked to: unheard, nothing would record the new wallet, and the hub would go on offering to make it
// until the next sign-in.
void UIWalletMakePopup::MakeWallet() {
  auto& api = GetApi<API::CreateWallet>();
  api.CompleteMsg = {this, &UIWalletMakePopup::CompleteCreateWallet};
  api.Request();
}

// The new address is the member's from now on, so the hub goes on to the wallet list. A reply without one is only
// logged: recorded, it would give the member a wallet with no address to show or to send to.
void UIWalletMakePopup::CompleteCreateWallet(const API::CreateWalletResponse& response) {
  if (response.wallet_address.empty()) return Log::Warning("The wallet was made without an address");
  PlayerInfo::GetInstnace()->MakeWalletInfo(response.wallet_address);
  if (const auto hub = UIWalletPanel::Instance()) hub->LaunchPopup(UIWalletPanel::POPUP_GENRE::WALLET_LIST, true);
}

void UIWalletDepositPopup::AddEvent() {
  UIWalletPopupBase::AddEvent();
  label_address = Child<Text>("label_address");
  Child<Button>("btn_copyWalletAddress")->OnClick.Add(this, &UIWalletDepositPopup::CopyAddress);
  Child<Button>("btn_exportWalletAddress")->OnClick.Add(this, &UIWalletDepositPopup::ShareAddress);
}

void UIWalletDepositPopup::SetStage() {
  f_bgInitAlpha = 0.7f;
  ShowAddress();
}

void UIWalletDepositPopup::DataProvider(const API::GetWalletHistoryListResponse::Data& /*data*/) { ShowAddress(); }

void UIWalletDepositPopup::ShowAddress() { label_address->SetPlainText(PlayerInfo::GetInstnace()->_s_walletAddress()); }

void UIWalletDepositPopup::CopyAddress() {
  Use<Clipboard>().SetText(PlayerInfo::GetInstnace()->_s_walletAddress());
  ShowMessageBox(kCopiedMessage);
}

void UIWalletDepositPopup::ShareAddress() {
  AndroidManager::LetsShare(kShareTitle, PlayerInfo::GetInstnace()->_s_walletAddress());
}

}  // namespace Trovi
