/*
 * Runs an account menu popup whose children Init finds and wires, Show fills from the player
 * record and GlobalConfig, and HIde partly unwires. Slider moves stop at two fields until Save
 * hands them to SaveVolumes, while the push consent goes out as soon as its toggle changes. Two
 * subscriptions share the work: _events follows the player record from Init on, and _whileShown
 * holds the toggle's listener between Show and HIde.
 */
#include "startup/profile/ui_myinfo_or_other_menu_popup.h"

#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sound/sound_center.h"
#include "core/util/util.h"
#include "engine/base/enum_name.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "platform/addresses.h"
#include "platform/configuration.h"
#include "startup/account/ui_change_nickname_popup.h"
#include "startup/account/ui_change_password_popup.h"
#include "startup/account/ui_change_phone_number_popup.h"
#include "startup/settings/game_configuration.h"
#include "startup/settings/ui_configuration_popup.h"
#include "startup/withdrawal/ui_withdrawal_popup.h"

namespace Trovi {

using enum UIMyinfoOrOtherMenuPopUp::BUTTON_TYPE;

void UIMyinfoOrOtherMenuPopUp::Init() {
  std::vector<std::string> names;
  // ButtonClick has no branch for Back_Btn or ID_Btn: the back button closes through its own
  // listener below, and pressing the id opens nothing.
  for (const auto type :
       {Back_Btn, ID_Btn, NickName_Btn, PhoneNumberChange_Btn, PasswordChange_Btn, Withdrawal_Btn, Option_Btn}) {
    // The enumerator's own text is the child's name, so renaming NickName_Btn in the enum would
    // also change which button is looked up here and which name ButtonClick compares with.
    names.emplace_back(EnumName(type));
  }
  Util::AddButtonListener(Object(), names, {this, &UIMyinfoOrOtherMenuPopUp::ButtonClick});
  _id = Child("ID_Btn")->Child<Text>(VALUE_TEXT);
  _nickName = Child("NickName_Btn")->Child<Text>(VALUE_TEXT);
  _bGSound = Child<Slider>("BGSound_Slider");
  _bGSound->OnValueChanged.Add(this, &UIMyinfoOrOtherMenuPopUp::ChangeBGSound);
  _effectSound = Child<Slider>("EffectSound_Slider");
  _effectSound->OnValueChanged.Add(this, &UIMyinfoOrOtherMenuPopUp::ChangeEffectSound);
  _ADToggle = Child<Toggle>("AD_Toggle");
  _ADToggleBG = Child("ADToggle_BG");
  Child<Button>(SAVE_BTN)->OnClick.Add(this, &UIMyinfoOrOtherMenuPopUp::OnClickSaveBtn);
  Child<Button>(TUTORIAL_BTN)->OnClick.Add(this, &UIMyinfoOrOtherMenuPopUp::ShowTutorial);
  _close = Child<Button>(EnumName(Back_Btn));
  _close->OnClick.Add(this, &UIMyinfoOrOtherMenuPopUp::OnClickCloseBtn);
  // HIde leaves this subscription alone, so the id and nickname keep following the player record
  // after the first closing.
  _events.Add(PlayerInfo::GetInstnace()->ChangeValueCallBack, this, &UIMyinfoOrOtherMenuPopUp::InitValue);
}

// Each opening rereads the stored settings, so slider positions left without Save are dropped
// here.
void UIMyinfoOrOtherMenuPopUp::Show() {
  UIPopupBase::Show();
  InitValue();
  InitOptions();
}

void UIMyinfoOrOtherMenuPopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  _whileShown.End();
}

void UIMyinfoOrOtherMenuPopUp::ButtonClick(const std::string& name) {
  // The cast discards the popup that ShowPopup returns, which lets a void method leave the chain
  // in one statement.
  if (name == EnumName(NickName_Btn)) return static_cast<void>(ShowPopup<UIChangeNickNamePopUp>({}));
  if (name == EnumName(PhoneNumberChange_Btn)) return static_cast<void>(ShowPopup<UIChangePhoneNumberPopUp>());
  if (name == EnumName(PasswordChange_Btn)) return static_cast<void>(ShowPopup<UIChangePasswordPopUp>());
  if (name == EnumName(Withdrawal_Btn)) return static_cast<void>(ShowPopup<UIWithdrawalPopUp>());
  if (name == EnumName(Option_Btn)) ShowPopup<UIConfigurationPopUp>();
}

// Filled before the toggle is wired, so that showing the stored consent does not send it again.
void UIMyinfoOrOtherMenuPopUp::InitOptions() {
  const auto config = GlobalConfig::GetInstance();
  _bGSound->SetValue(config->GetBGSoundVolume());
  _effectSound->SetValue(config->GetEffectSoundVolume());
  // Copied here without relying on SetValue to raise the change event, so Save without a slider
  // move stores what the sliders show and not the fields' initial 0.
  _bgSoundValue = _bGSound->Value();
  _effectSoundValue = _effectSound->Value();
  _ADToggle->SetIsOnWithoutNotify(config->GetNotiOption());
  // The background is the toggle's off look: it is active exactly while consent is off, a rule
  // ToggleAD keeps on later changes.
  _ADToggleBG->SetActive(!_ADToggle->IsOn());
  // Ending first keeps a second Show without a HIde between from adding ToggleAD twice, which
  // would send one press to the server two times.
  _whileShown.End();
  _whileShown.Add(_ADToggle->OnValueChanged, this, &UIMyinfoOrOtherMenuPopUp::ToggleAD);
}

// Bound to the popup, the player change event skips this once the popup is gone, so there is no late call to log.
void UIMyinfoOrOtherMenuPopUp::InitValue() {
  const auto player = PlayerInfo::GetInstnace();
  _id->SetPlainText(player->_s_id());
  _nickName->SetPlainText(player->_s_userName());
}

void UIMyinfoOrOtherMenuPopUp::ChangeBGSound(float value) { _bgSoundValue = value; }

void UIMyinfoOrOtherMenuPopUp::ChangeEffectSound(float value) { _effectSoundValue = value; }

void UIMyinfoOrOtherMenuPopUp::OnClickSaveBtn() { ChangeOptions(); }

void UIMyinfoOrOtherMenuPopUp::ChangeOptions() {
  // Both volumes are written even if one slider moved; the other goes out with the value
  // InitOptions copied.
  SaveVolumes(_bgSoundValue, _effectSoundValue);
  PlayClickSound();
}

void UIMyinfoOrOtherMenuPopUp::OnClickCloseBtn() { HidePopup<UIMyinfoOrOtherMenuPopUp>(); }

void UIMyinfoOrOtherMenuPopUp::ShowTutorial() { OpenWebPage(Use<Configuration>().Link("user_guide")); }

void UIMyinfoOrOtherMenuPopUp::ToggleAD(bool on) {
  // The space is added to the end of the dated notice, which appears only when consent is given.
  SwitchPushConsent(on, " ");
  _ADToggleBG->SetActive(!on);
}

}  // namespace Trovi
