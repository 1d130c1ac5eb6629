#include "wallet/wizards/wallet_popups.h"

#include "api/needs.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/per_run.h"
#include "wallet/wizards/otp/ui_wallet_otp_setting_popup.h"
#include "wallet/wizards/withdraw/ui_wallet_withdraw_popup.h"

namespace Trovi {
namespace {

class WalletPopups final : public API::WalletScreens {
 public:
  void OpenWithdrawPanel() override { WalletEvents().WithdrawPanelAsked(); }
  void CloseWithdrawPopup() override { HidePopup<UIWalletWithDrawPopUp>(); }
  void CloseOtpSettingPopup() override { HidePopup<UIWalletOTPSettingPopUp>(); }
  void ResetTokenPopup() override { WalletEvents().TokenPopupReset(); }
};

}  // namespace

WalletPopupEvents& WalletEvents() { return PerRun<WalletPopupEvents>(); }

void ProvideWalletScreens() { Provide<API::WalletScreens>(std::make_shared<WalletPopups>()); }

}  // namespace Trovi
