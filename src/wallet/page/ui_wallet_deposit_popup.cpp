/*
 * Puts the wallet address on the screen and hands it to the clipboard or to Android's share sheet.
 * Init finds the label and wires the buttons, so it must run before Show, which reads the address
 * from PlayerInfo anew each time.
 */
#include "wallet/page/ui_wallet_deposit_popup.h"

#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "startup/device/custom_android_native.h"
#include "wallet/page/ui_wallet_info_popup.h"

namespace Trovi {

void UIWalletDepositPopUp::Init() {
  const Ref<SceneObject> addressBack = Child(ADDRESSBACK_IMG);
  _address = addressBack->GetComponentInChildren<Text>();
  Child<Button>(CLOSE_BTN)->OnClick.Add(this, &UIWalletDepositPopUp::CloseClick);
  addressBack->Child<Button>(COPY_BTN)->OnClick.Add(this, &UIWalletDepositPopUp::CopyClick);
  Child<Button>(ADDRESSCOPY_BTN)->OnClick.Add(this, &UIWalletDepositPopUp::CopyClick);
  Child<Button>(ADDRESSEXPORT_BTN)->OnClick.Add(this, &UIWalletDepositPopUp::ExportClick);
}

void UIWalletDepositPopUp::Show() {
  UIPopupBase::Show();
  _address->SetPlainText(PlayerInfo::GetInstnace()->_s_walletAddress());
}

void UIWalletDepositPopUp::CloseClick() { HidePopup<UIWalletDepositPopUp>(); }

// Copies what the label shows, so Show must have filled it, while ExportClick asks PlayerInfo
// again.
void UIWalletDepositPopUp::CopyClick() { CopyToClipboard(_address->Value(), COPIED_MESSAGE); }

void UIWalletDepositPopUp::ExportClick() {
  AndroidManager::LetsShare(SHARE_TITLE, PlayerInfo::GetInstnace()->_s_walletAddress());
}

}  // namespace Trovi
