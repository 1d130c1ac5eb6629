#include "wallet/page/ui_wallet_deposit_popup.h"

#include <string>

#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sprite_loader_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/settings.h"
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

void UIWalletDepositPopUp::CopyClick() { CopyToClipboard(_address->Value(), COPIED_MESSAGE); }

void UIWalletDepositPopUp::ExportClick() {
  AndroidManager::LetsShare(SHARE_TITLE, PlayerInfo::GetInstnace()->_s_walletAddress());
}

void UIWalletPageTutorialPopUp::Init() {
  const auto button = Object()->GetComponentInChildren<Button>();
  _img = button->Object()->GetComponentInChildren<Image>();
  button->OnClick.Add(this, &UIWalletPageTutorialPopUp::ClickBtn);
}

void UIWalletPageTutorialPopUp::Show() {
  UIPopupBase::Show();
  NextImage();
}

// The counter goes on from where it stopped, also when the popup is shown again.
bool UIWalletPageTutorialPopUp::NextImage() {
  const std::string number = std::to_string(++_imageCnt);
  const Sprite sprite =
      SpriteLoaderManager::GetSprite(PathManager::UI_ATLAS_PATH + IMAGE_PATH + number, ".png", number);
  if (!sprite) return false;
  _img->SetSprite(sprite);
  return true;
}

void UIWalletPageTutorialPopUp::ClickBtn() {
  if (NextImage()) return;
  Use<platform::Settings>().SetInt(KEY, 1);
  HidePopup<UIWalletPageTutorialPopUp>();
}

}  // namespace Trovi
