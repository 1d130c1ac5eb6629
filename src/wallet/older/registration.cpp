#include "wallet/older/registration.h"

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

void RegisterOlderWallet() {
  RegisterComponents<UIWalletPanel, UIWalletMakePopup, UIWalletDepositPopup, UIWalletListPopup, UIWalletListItem,
                     UIWalletHistoryPopup, UIWalletHistoryListItem, UIWalletDetailInfo>();
  RegisterComponents<UIWalletOTPPanel, UIWalletOTP_settingPanel, UIWalletOTP_2factorInputPanel, UIWalletOTP_confirmCode,
                     UIWalletWithdrawPopup, UIWalletWithdraw_inputPopup, UIWalletWithdraw_inputConfirmPopup,
                     UIWalletWithdraw_inputPW, UIWalletExchangeQBRToLP, UIWalletExchangeQRBToLP_inputPW>();
  AddToGallery({"wallet/older_panel", [] { UIWalletPanel::Open(); }, GalleryEntry::Stage::SignedIn, 1.5});
}

}  // namespace Trovi
